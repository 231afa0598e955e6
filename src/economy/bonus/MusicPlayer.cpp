/*
 * Starts and stops one looked-up sound, using the same name for both.
 */
#include "economy/bonus/MusicPlayer.h"

#include "template/audio/AudioManager.h"

namespace {

constexpr std::string_view kMusic = "BonusStage";

}  // namespace

void MusicPlayer::PlayBonusStageMusic() {
    AudioManager::Instance()->PlaySound(kMusic, false, false);
}

void MusicPlayer::StopBonusStageMusic() {
    // A missing manager is passed over, since this also runs from OnDisable.
    if (const auto audio = AudioManager::Instance()) {
        audio->StopSound(kMusic);
    }
}
