/*
 * Plays, stops and sets the volume of one sound through its source, choosing between the single
 * clip and the phrase.
 */
#include "template/audio/Sound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

namespace Tolva::Audio {

void Sound::Play() {
    if (!source) {
        Log::Warning("Can't play. Sound ({}) is not loaded!", name);
        return;
    }
    if (refreshWithDelay) {
        // A dropped play leaves LastPlayedTime and timesPlayed alone, so a steady stream of calls
        // still sounds once per interval and skips no clip.
        if (Time::Now() - LastPlayedTime <= minRefreshTime) {
            return;
        }
        LastPlayedTime = Time::Now();
    }
    if (phrase.empty()) {
        source->Play();
    } else {
        // With three clips, plays 0, 1, 2 and 3 take clips 0, 1, 2 and 0.
        source->PlayOneShot(phrase[timesPlayed % phrase.size()]);
    }
    ++timesPlayed;
}

void Sound::Stop() const {
    if (source) {
        source->Stop();
    } else {
        Log::Warning("Can't stop. Sound ({}) is not loaded!", name);
    }
}

void Sound::SetVolume(float sourceVolume) const {
    if (source) {
        source->volume = sourceVolume;
    }
}

}  // namespace Tolva::Audio
