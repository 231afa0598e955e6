/*
 * Passes each call to the shared mixer with this source as the key, so Stop and IsPlaying cover
 * its one-shots as well as the clip that Play began.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Shared.h"

namespace engine {

void AudioSource::Play() {
    Shared<AudioMixer>().Play(*this, clip, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& shot) {
    Shared<AudioMixer>().Play(*this, shot, true);
}

void AudioSource::Stop() {
    Shared<AudioMixer>().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return Shared<AudioMixer>().IsPlaying(*this);
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
