/*
 * Play only books a voice, and Update turns the bookings into calls on the device. Update first
 * moves the started voices on by frame time and frees those that have ended or lost their source,
 * then sets the gain of the rest. A voice is free exactly when its clip is null, and its place in
 * the array is its number on the device. Positions are counted here, so the device is never asked
 * how far a sound has come.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"

namespace engine {
namespace {

// The crowd is never louder than this many sounds at full volume.
constexpr float kLoudestCrowd = 2;

// The lower bound keeps a voice moving even at pitch zero or below, so a sound that does not loop
// still ends and frees its voice.
float PitchOf(const AudioSource& source) {
    return std::clamp(source.pitch, 0.05f, 8.0f);
}

}  // namespace

bool AudioMixer::Voice::Loops() const {
    return !oneShot && source && source->loop;
}

float AudioMixer::Voice::Gain() const {
    return !source || source->mute ? 0.0f : Clamp01(source->volume);
}

AudioMixer::~AudioMixer() {
    for (Voice& voice : voices) {
        Release(voice);
    }
}

void AudioMixer::Play(AudioSource& source, const std::shared_ptr<const AudioClip>& clip, bool oneShot) {
    if (clip && !clip->samples.empty()) {
        Voice& voice = ChooseVoice(source, *clip, oneShot);
        Release(voice);
        voice = {.source = &source, .clip = clip, .oneShot = oneShot};
    }
}

void AudioMixer::Stop(const AudioSource& source) {
    for (Voice& voice : voices) {
        if (voice.source.Get() == &source) {
            Release(voice);
        }
    }
}

// True from the moment of Play, before Update has started the voice on the device.
bool AudioMixer::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.source.Get() == &source; });
}

void AudioMixer::Update(float seconds) {
    for (Voice& voice : voices) {
        Advance(voice, seconds);
    }
    const float crowdGain = listeners > 0 ? CrowdGain() : 0.0f;
    for (Voice& voice : voices) {
        if (!voice.clip) {
            continue;
        }
        // Advance has just freed the voices without a source, so the source can be followed here.
        const VoiceSettings settings{voice.Gain() * crowdGain, PitchOf(*voice.source), voice.Loops()};
        if (device && voice.started) {
            device->Adjust(IndexOf(voice), settings);
        } else if (device) {
            device->Start(IndexOf(voice), voice.clip, settings);
        }
        // Set even with no device, because Advance moves only started voices. A new sound thus
        // keeps position 0 through its first Update.
        voice.started = true;
    }
}

AudioMixer::Voice& AudioMixer::ChooseVoice(const AudioSource& source, const AudioClip& clip, bool oneShot) {
    const auto own =
        std::ranges::find_if(voices, [&](const Voice& v) { return !v.oneShot && v.source.Get() == &source; });
    if (!oneShot && own != voices.end()) {
        return *own;
    }
    const auto sameClip = [&](const Voice& voice) { return voice.clip.get() == &clip; };
    const bool crowded = std::ranges::count_if(voices, sameClip) >= kVoicesPerClip;
    // A free voice is missed least, then the sound that has had the longest hearing, and music most.
    return *std::ranges::max_element(voices, {}, [&](const Voice& voice) {
        // Compared from left to right, with true above false. Once four voices hold this clip, a
        // fifth takes one of those four even if other voices are free, and prefers one that does
        // not loop.
        return std::tuple(crowded && sameClip(voice), !voice.clip, !voice.Loops(), voice.position);
    });
}

void AudioMixer::Advance(Voice& voice, float seconds) {
    if (!voice.source) {
        Release(voice);
    } else if (voice.started) {
        voice.position += seconds * PitchOf(*voice.source);
        if (voice.Loops()) {
            // A 2 second clip at position 2.5 goes on from 0.5. Play turns away clips without
            // samples, so the length is not zero.
            voice.position = std::fmod(voice.position, voice.clip->Seconds());
        } else if (voice.position >= voice.clip->Seconds()) {
            Release(voice);
        }
    }
}

void AudioMixer::Release(Voice& voice) {
    if (device && voice.started) {
        device->Stop(IndexOf(voice));
    }
    voice = {};
}

// Unrelated sounds add up in power, not in amplitude.
float AudioMixer::CrowdGain() const {
    float power = 0;
    for (const Voice& voice : voices) {
        power += voice.Gain() * voice.Gain();
    }
    // Eight voices at full volume have power 8, so each plays at sqrt(2 / 8) = 0.5. Up to power 2
    // the gain stays 1.
    return std::sqrt(kLoudestCrowd / std::max(power, kLoudestCrowd));
}

}  // namespace engine
