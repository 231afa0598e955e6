#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace platform {

// Sound through OpenAL, whose limiter rounds off what would clip. Only one may exist at a time.
class OpenAlAudio final : public engine::AudioDevice {
public:
    static constexpr int kLoopbackRate = 44100;

    // None when the machine has no sound device.
    static std::shared_ptr<OpenAlAudio> OpenSpeakers();
    // Plays to nothing but `Render`.
    static std::shared_ptr<OpenAlAudio> OpenLoopback();

    struct Connection;
    explicit OpenAlAudio(std::unique_ptr<Connection> opened);
    ~OpenAlAudio() override;

    void Start(int voice, const std::shared_ptr<const engine::AudioClip>& clip,
               engine::VoiceSettings settings) override;
    void Adjust(int voice, engine::VoiceSettings settings) override;
    void Stop(int voice) override;

    // The next stretch of a loopback device's mix, in one channel.
    std::vector<float> Render(float seconds);

private:
    struct Buffer {
        std::weak_ptr<const engine::AudioClip> clip;
        unsigned name = 0;
    };

    unsigned BufferFor(const std::shared_ptr<const engine::AudioClip>& clip);
    void Apply(int voice, engine::VoiceSettings settings);

    std::unique_ptr<Connection> connection;
    std::array<unsigned, kVoices> sources{};
    std::array<engine::VoiceSettings, kVoices> applied;
    std::vector<Buffer> buffers;
};

}  // namespace platform
