/*
 * Creation gives each listed sound a source and collects the scene's listeners. Calls by name then
 * search the list and act on the source of the sound they find. Muting works twice over: listeners
 * are switched off, and PlaySound turns down mutable sounds while either mute flag is set.
 */
#include "template/audio/player/AudioManager.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

using namespace engine;

namespace Tolva::Audio {

void AudioManager::OnCreate() {
    if (AutoLoadSounds) {
        LoadSounds(false);
    }
    listeners = FindAll<AudioListener>();
}

void AudioManager::LoadSounds(bool refresh) {
    // Loading again without `refresh` would add a second source per sound and lose track of the
    // first.
    if (isSoundsLoaded && !refresh) {
        return;
    }
    for (Sound& sound : Sounds) {
        // The old source goes first, because LoadSound overwrites the reference to it.
        if (refresh) {
            Destroy(sound.source);
        }
        LoadSound(sound);
    }
    isSoundsLoaded = true;
}

void AudioManager::LoadSound(Sound& sound) {
    auto& source = GetObject().AddComponent<AudioSource>();
    source.clip = sound.clip;
    source.volume = sound.volume;
    source.pitch = sound.pitch;
    source.loop = sound.loop;
    // Has to be set before Play, which only logs a warning without a source.
    sound.source = source;
    if (sound.playOnAwake) {
        sound.Play();
    }
}

Sound* AudioManager::GetSoundWithName(std::string_view name) {
    // With duplicate names the first wins. The pointer returned points into `Sounds`, so it must
    // not be kept across changes to that list.
    const auto sound = std::ranges::find(Sounds, name, &Sound::name);
    return sound == Sounds.end() ? nullptr : &*sound;
}

void AudioManager::PlaySound(std::string_view name, bool refresh, bool canMute) {
    if (canMute && (mute || additionalMute)) {
        return;
    }
    Sound* sound = GetSoundWithName(name);
    // A sound without a source is passed on too, so that Play can report it in the log.
    if (sound != nullptr && (refresh || !sound->source || !sound->source->IsPlaying())) {
        sound->Play();
    }
}

void AudioManager::StopSound(std::string_view name) {
    if (const Sound* sound = GetSoundWithName(name)) {
        sound->Stop();
    }
}

void AudioManager::SetMute(bool muted) {
    EnableListeners(!muted);
    mute = muted;
}

void AudioManager::SetAdditionalMute(bool muted) {
    // Lifting this mute while `mute` is true passes false, so the listeners stay off.
    EnableListeners(!muted && !mute);
    additionalMute = muted;
}

void AudioManager::EnableListeners(bool enable) const {
    for (const Ref<AudioListener>& listener : listeners) {
        if (listener) {
            listener->SetEnabled(enable);
        }
    }
}

void AudioManager::SetSoundAll(float volume) const {
    for (const Sound& sound : Sounds) {
        // Changes the source only; `Sound::volume` stays, and a refreshing load goes back to it.
        sound.SetVolume(volume);
    }
}

void AudioManager::SetSoundVolume(std::string_view name, float volume) {
    if (const Sound* sound = GetSoundWithName(name)) {
        sound->SetVolume(volume);
    }
}

void AudioManager::ChangePitch(const Sound& sound, float pitch) {
    if (sound.source) {
        sound.source->pitch = pitch;
    }
}

}  // namespace Tolva::Audio
