/*
 * Finds the player component at creation and hands each call on to it. Playing and stopping a
 * sound do nothing when the object has no player.
 */
#include "template/audio/AudioManager.h"

#include "template/audio/player/AudioManager.h"

namespace Tolva::Template {

void AudioManager::OnCreate() {
    // This override replaces the singleton's own creation step, so that has to be called
    // explicitly.
    Singleton::OnCreate();
    audioManager = GetComponent<Audio::AudioManager>();
}

void AudioManager::PlaySound(std::string_view name, bool refresh, bool canMute) const {
    if (audioManager) {
        audioManager->PlaySound(name, refresh, canMute);
    }
}

void AudioManager::StopSound(std::string_view name) const {
    if (audioManager) {
        audioManager->StopSound(name);
    }
}

void AudioManager::SetSoundAll(float volume) const {
    audioManager->SetSoundAll(volume);
}

void AudioManager::Mute(bool muted) const {
    audioManager->SetMute(muted);
}

bool AudioManager::isMuted() const {
    // Reads the player's setting alone; a silence set by SetAdditionalMute does not show here.
    return audioManager->mute;
}

void AudioManager::SetAdditionalMute(bool muted) const {
    audioManager->SetAdditionalMute(muted);
}

}  // namespace Tolva::Template
