/*
 * Plays clips on a fixed set of OpenAL sources, one to a voice, through the speakers or into
 * memory. `Connect` opens the device and makes its context current, which the other calls rely on.
 * `Start` finds or fills a buffer for the clip, attaches it to the voice's source and applies the
 * settings; `Adjust` then passes on changes alone. Buffers are shared between voices and reused
 * once their clip is gone.
 */
#include "platform/audio/OpenAlAudio.h"

#include <algorithm>
#include <cstdlib>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

using namespace engine;

namespace platform {

// Members are destroyed last to first, so the context goes before the device that it was made on.
struct OpenAlAudio::Connection {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

namespace {

// Keeps a lone sound at full volume clear of the limiter.
constexpr float kMasterGain = 0.8f;

std::shared_ptr<OpenAlAudio> Connect(ALCdevice* device, std::vector<ALCint> attributes) {
    if (device == nullptr) {
        return nullptr;
    }
    // Attributes are pairs of a key and a value, and the closing 0 ends the list, so nothing may
    // be added after it.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    auto connection = std::make_unique<OpenAlAudio::Connection>();
    // Owned from here on, so that a failure below closes the device on return.
    connection->device.reset(device);
    connection->context.reset(alcCreateContext(device, attributes.data()));
    if (!connection->context || alcMakeContextCurrent(connection->context.get()) == ALC_FALSE) {
        return nullptr;
    }
    return std::make_shared<OpenAlAudio>(std::move(connection));
}

}  // namespace

std::shared_ptr<OpenAlAudio> OpenAlAudio::OpenSpeakers() {
    return Connect(alcOpenDevice(nullptr), {});
}

std::shared_ptr<OpenAlAudio> OpenAlAudio::OpenLoopback() {
    return Connect(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                        ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate});
}

OpenAlAudio::OpenAlAudio(std::unique_ptr<Connection> opened) : connection(std::move(opened)) {
    alGenSources(kVoices, sources.data());
    alListenerf(AL_GAIN, kMasterGain);
}

// Sources go first, since OpenAL refuses to delete a buffer that is still attached to one. The
// context is released last, before `connection` destroys it.
OpenAlAudio::~OpenAlAudio() {
    alDeleteSources(kVoices, sources.data());
    for (const Buffer& buffer : buffers) {
        alDeleteBuffers(1, &buffer.name);
    }
    alcMakeContextCurrent(nullptr);
}

void OpenAlAudio::Start(int voice, const std::shared_ptr<const AudioClip>& clip, VoiceSettings settings) {
    // A source takes no new buffer while it plays. Stopping also detaches the old one, which
    // `BufferFor` may then refill.
    Stop(voice);
    alSourcei(sources[voice], AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
    Apply(voice, settings);
    alSourcePlay(sources[voice]);
}

void OpenAlAudio::Adjust(int voice, VoiceSettings settings) {
    // `applied` holds what the source was last given, so a voice adjusted to the same settings
    // costs no OpenAL calls.
    if (settings != applied[voice]) {
        Apply(voice, settings);
    }
}

void OpenAlAudio::Stop(int voice) {
    alSourceStop(sources[voice]);
    // Without this the source would hold on to the buffer, and OpenAL would refuse to refill it
    // for another clip.
    alSourcei(sources[voice], AL_BUFFER, AL_NONE);
}

std::vector<float> OpenAlAudio::Render(float seconds) {
    // Half a second gives 22050 samples; a fraction of a sample is dropped.
    std::vector<float> mix(static_cast<std::size_t>(seconds * kLoopbackRate));
    alcRenderSamplesSOFT(connection->device.get(), mix.data(), static_cast<ALCsizei>(mix.size()));
    return mix;
}

unsigned OpenAlAudio::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    // Compares live clips, not remembered addresses, so a new clip at the address of one that is
    // gone does not get its sound.
    auto buffer = std::ranges::find(buffers, clip, [](const Buffer& known) { return known.clip.lock(); });
    if (buffer != buffers.end()) {
        return buffer->name;
    }
    // A clip outlives every voice that plays it, so the buffer of one that is gone is free for another.
    buffer = std::ranges::find_if(buffers, [](const Buffer& known) { return known.clip.expired(); });
    if (buffer == buffers.end()) {
        // Growing the vector invalidates iterators, so the one that `emplace` returns replaces the
        // old.
        buffer = buffers.emplace(buffer);
        alGenBuffers(1, &buffer->name);
    }
    buffer->clip = clip;
    // OpenAL copies the samples, so the weak pointer is enough, and the clip may go while its
    // buffer stays.
    alBufferData(buffer->name, AL_FORMAT_MONO_FLOAT32, clip->samples.data(),
                 static_cast<ALsizei>(clip->samples.size() * sizeof(float)), clip->sampleRate);
    return buffer->name;
}

void OpenAlAudio::Apply(int voice, VoiceSettings settings) {
    applied[voice] = settings;
    alSourcef(sources[voice], AL_GAIN, settings.gain);
    alSourcef(sources[voice], AL_PITCH, settings.pitch);
    alSourcei(sources[voice], AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

}  // namespace platform
