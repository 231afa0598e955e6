// Shares the device's voices among the sources, and keeps a crowd of sounds pleasant: one clip sounds only a few times
// at once, and the louder the crowd, the more each of its voices is turned down. Works the same with no device.
#pragma once

#include <array>
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource;

class AudioMixer {
public:
    static constexpr int kVoicesPerClip = 4;

    AudioMixer() = default;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;
    ~AudioMixer();

    void Connect(std::shared_ptr<AudioDevice> output) { device = std::move(output); }

    void Play(AudioSource& source, const std::shared_ptr<const AudioClip>& clip, bool oneShot);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    void AddListener() { ++listeners; }
    void RemoveListener() { --listeners; }

    // At the end of each frame, with unscaled time. Only now does the device hear of what the frame did.
    void Update(float seconds);

private:
    struct Voice {
        Ref<AudioSource> source;
        // None while the voice is free.
        std::shared_ptr<const AudioClip> clip;
        float position = 0;
        bool oneShot = false;
        bool started = false;

        bool Loops() const;
        float Gain() const;
    };

    Voice& ChooseVoice(const AudioSource& source, const AudioClip& clip, bool oneShot);
    void Advance(Voice& voice, float seconds);
    void Release(Voice& voice);
    float CrowdGain() const;
    int IndexOf(const Voice& voice) const { return static_cast<int>(&voice - voices.data()); }

    std::shared_ptr<AudioDevice> device;
    std::array<Voice, AudioDevice::kVoices> voices;
    int listeners = 0;
};

}  // namespace engine
