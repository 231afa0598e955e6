// A sound that is played by name, and the source that plays it once it is loaded.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace Tolva::Audio {

struct Sound {
    std::string name;
    std::shared_ptr<const engine::AudioClip> clip;
    // In place of `clip`, for a sound that comes thick and fast: each play takes the next of these, round and round,
    // and lets the earlier ones ring on.
    std::vector<std::shared_ptr<const engine::AudioClip>> phrase;
    bool playOnAwake = false;
    bool loop = false;
    // Drops a play that comes within `minRefreshTime` seconds of game time after the last one.
    bool refreshWithDelay = false;
    float minRefreshTime = 0;
    // What the source starts with.
    float volume = 1;
    float pitch = 1;

    engine::Ref<engine::AudioSource> source;
    double LastPlayedTime = 0;
    std::size_t timesPlayed = 0;

    // From the start. Playing or stopping a sound that is not loaded is reported in the log.
    void Play();
    void Stop() const;
    void SetVolume(float sourceVolume) const;
};

}  // namespace Tolva::Audio
