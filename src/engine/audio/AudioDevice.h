// A fixed number of voices, mixed into one output that never clips.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;

    friend bool operator==(const VoiceSettings&, const VoiceSettings&) = default;
};

class AudioDevice {
public:
    static constexpr int kVoices = 24;

    virtual ~AudioDevice() = default;
    // In place of whatever the voice was playing.
    virtual void Start(int voice, const std::shared_ptr<const AudioClip>& clip, VoiceSettings settings) = 0;
    virtual void Adjust(int voice, VoiceSettings settings) = 0;
    virtual void Stop(int voice) = 0;
};

}  // namespace engine
