/*
 * Renders the effects and the bonus-stage loop from code rather than from audio files. A builder
 * opens a Synth, mixes notes and thuds into it, and calls Finish last, since that sets the
 * loudness and takes the clip away. The results sit in two separate shared objects, so asking for
 * the effects does not also render the music.
 */
#include "scenes/common/SoundBank.h"

#include <array>

#include "engine/core/Shared.h"
#include "scenes/common/Synth.h"

using namespace engine;
using Tolva::Audio::Sound;

namespace SoundBank {
namespace {

// Semitones from middle C.
enum Note { C4 = 0, D4 = 2, G4 = 7, A4 = 9, C5 = 12, D5 = 14, E5 = 16, G5 = 19, A5 = 21, C6 = 24, E6 = 28 };
constexpr int kOctave = 12;

// Each entry gives ratio, gain and ring. The third sine, at 5.4 times the note, is no whole
// multiple, which gives the pluck its metallic edge before it dies away.
constexpr std::array<Overtone, 3> kTine{{{1, 1, 0.11f}, {2, 0.2f, 0.05f}, {5.4f, 0.05f, 0.012f}}};
constexpr std::array<Overtone, 3> kBell{{{1, 1, 0.2f}, {2, 0.25f, 0.12f}, {3, 0.07f, 0.06f}}};
constexpr std::array<Overtone, 2> kWood{{{1, 1, 0.09f}, {4, 0.14f, 0.02f}}};
// Rich in overtones, which is all that a small loudspeaker gives of it.
constexpr std::array<Overtone, 3> kBass{{{1, 1, 0.16f}, {2, 0.55f, 0.11f}, {3, 0.2f, 0.07f}}};

// Notes start `gap` apart without waiting for the last to fade, so they overlap. In Merge the
// fifth bell starts at 0.08 + 4 * 0.065 = 0.34 s, which leaves it 0.66 s of the clip.
void Arpeggio(Synth& synth, std::initializer_list<Note> notes, float startTime, float gap) {
    for (const Note note : notes) {
        synth.Strike(kBell, note, startTime);
        startTime += gap;
    }
}

Sound Throttled(Sound sound, float seconds) {
    sound.refreshWithDelay = true;
    sound.minRefreshTime = seconds;
    return sound;
}

// However many springs there are, they play one unhurried music-box tune between them.
Sound Spring() {
    constexpr std::array kScale{G4, A4, C5, D5, E5, G5};
    // Positions in kScale, not semitones: they must stay within 0 to 5, because the lookup below
    // is unchecked.
    constexpr std::array kTune{2, 4, 5, 4, 3, 2, 1, 2, 0, 2, 3, 4, 3, 1, 0, 1, 2, 3, 4, 2, 5, 4, 3, 0};
    std::vector<std::shared_ptr<const AudioClip>> tines;
    for (const Note note : kScale) {
        // Finish empties its Synth, so each pitch needs a new one. The 24 steps of the tune then
        // share these six clips.
        Synth synth("SecondSpring", 0.5f);
        synth.Strike(kTine, note, 0);
        synth.Thud(150, 260, 0.06f, 0, 0.3f);
        tines.push_back(synth.Finish(0.13f));
    }
    Sound sound{.name = "SecondSpring"};
    for (const int degree : kTune) {
        sound.phrase.push_back(tines[degree]);
    }
    return Throttled(sound, 0.16f);
}

Sound Merge() {
    Synth synth("Merge", 1.0f);
    synth.Thud(180, 620, 0.16f, 0, 1.2f);
    Arpeggio(synth, {C5, E5, G5, C6, E6}, 0.08f, 0.065f);
    return {.name = "Merge", .clip = synth.Finish(0.4f)};
}

Sound PatternChanged() {
    Synth synth("PatternChanged", 1.4f);
    Arpeggio(synth, {G4, D5, A5, E5, G5, C6}, 0, 0.11f);
    return {.name = "PatternChanged", .clip = synth.Finish(0.24f)};
}

// Purchases come in quick runs; each rings on under the next.
Sound LevelUp() {
    Synth synth("LevelUp", 0.6f);
    Arpeggio(synth, {G5, C6}, 0, 0.06f);
    return Throttled({.name = "LevelUp", .phrase = {synth.Finish(0.26f)}}, 0.08f);
}

Sound Footstep() {
    Synth synth("footstep", 0.1f);
    synth.Thud(210, 70, 0.09f, 0);
    return Throttled({.name = "footstep", .clip = synth.Finish(0.2f)}, 0.12f);
}

Sound ButtonClick() {
    Synth synth(kButtonClick, 0.05f);
    synth.Thud(880, 420, 0.045f, 0);
    return Throttled({.name = kButtonClick, .clip = synth.Finish(0.16f)}, 0.05f);
}

struct Bar {
    Note root;
    std::array<Note, 8> tune;
};

// Steps 0, 2, 4 and 6 get a thud and a louder wood note, while the bass falls on 0, 3 and 6, which
// pulls against that even beat.
void PlayBar(Synth& synth, const Bar& bar, float time, float eighth) {
    for (int step = 0; step < std::ssize(bar.tune); ++step, time += eighth) {
        const bool onBeat = step % 2 == 0;
        synth.Strike(kWood, bar.tune[step], time, onBeat ? 0.6f : 0.4f);
        if (onBeat) {
            synth.Thud(140, 50, 0.12f, time, 0.55f);
        }
        if (step % 3 == 0) {
            synth.Strike(kBass, bar.root - kOctave, time, 0.6f);
        }
    }
}

Sound Music() {
    constexpr float kEighth = 0.24f;
    constexpr float kBarSeconds = 8 * kEighth;
    constexpr std::array<Bar, 4> kBars{{{C4, {C5, E5, G5, E5, C6, G5, E5, G5}},
                                        {A4, {A4, C5, E5, C5, A5, E5, C5, E5}},
                                        {D4, {D5, A4, D5, E5, A5, G5, E5, D5}},
                                        {G4, {G4, D5, G5, D5, E5, D5, A4, G4}}}};
    // Four bars of 1.92 s make 7.68 s. The length must match the bars exactly, or the loop would
    // stumble, and `true` lets the last notes ring on into the first bar.
    Synth synth("BonusStage", kBars.size() * kBarSeconds, true);
    float time = 0;
    for (const Bar& bar : kBars) {
        PlayBar(synth, bar, time, kEighth);
        time += kBarSeconds;
    }
    return {.name = "BonusStage", .clip = synth.Finish(0.3f), .loop = true};
}

// The default member value does the rendering, so constructing one makes all the effect clips at
// once.
struct MadeEffects {
    std::vector<Sound> sounds{Spring(), Merge(), PatternChanged(), LevelUp(), Footstep(), ButtonClick()};
};

struct MadeMusic {
    Sound sound = Music();
};

}  // namespace

const std::vector<Sound>& Effects() {
    return Shared<MadeEffects>().sounds;
}

const Sound& BonusMusic() {
    return Shared<MadeMusic>().sound;
}

}  // namespace SoundBank
