// Makes clips out of struck notes and soft thuds. A clip ends in silence, or runs on into its own start: it never
// clicks.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

// One sine of a note's timbre.
struct Overtone {
    float ratio = 1;  // to the note's frequency
    float gain = 1;
    float ring = 0.2f;  // seconds in which it falls to about a third
};

class Synth {
public:
    // A looping clip carries what rings past its end round to its beginning.
    Synth(std::string name, float seconds, bool looping = false);

    // `note` counts semitones from middle C.
    void Strike(std::span<const Overtone> timbre, float note, float startTime, float gain = 1);
    // A short tone that slides from one frequency to another as it fades.
    void Thud(float fromHertz, float toHertz, float seconds, float startTime, float gain = 1);
    // Scales the clip so that its loudest sample is `peak`.
    std::shared_ptr<const engine::AudioClip> Finish(float peak);

private:
    int SamplesIn(float seconds) const;
    // Adds `nextSample()` for `seconds`, easing in so that the note has no hard edge.
    void Mix(float startTime, float seconds, auto nextSample);

    engine::AudioClip clip;
    bool looping;
};
