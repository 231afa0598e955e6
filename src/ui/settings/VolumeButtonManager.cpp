/*
 * Brings the switch, the slider and a load together. The switch arrives through ButtonSwitched and
 * changes only the mute, so the volume survives being switched off; SetVolume sets both.
 */
#include "ui/settings/VolumeButtonManager.h"

#include "engine/canvas/Slider.h"
#include "engine/core/Log.h"
#include "template/AnalyticsManager.h"
#include "template/audio/AudioManager.h"
#include "ui/settings/OnOffButton.h"

using namespace engine;

void VolumeButtonManager::SetVolume(float newVolume, bool newMute) {
    // Keeps OnStart from putting full volume over a loaded one.
    _volumeSet = true;
    onOffButton->OnOff(!newMute, false);
    volumeSlider->SetValue(newVolume);
    // Reads the volume back from the slider, which must therefore be set first.
    ChangeVolume();
    // Called directly because the switch's signal is heard only after OnEnable.
    Mute(newMute);
}

void VolumeButtonManager::ChangeVolume() {
    volume = volumeSlider->Value();
    if (const Ref<AudioManager> audio = AudioManager::Instance()) {
        audio->SetSoundAll(volume);
    }
}

void VolumeButtonManager::Mute(bool newMute) {
    mute = newMute;
    audioManager->Mute(mute);
}

void VolumeButtonManager::CheckVolumeWhenPointUp() {
    const float value = volumeSlider->Value();
    onOffButton->OnOff(value > 0, false);
    // A slider at 0.5 is reported as VolumeValue50.
    AnalyticsManager::Instance()->Event(fmt::format("UI:Settings:Sound:VolumeValue{}", SaturateToInt(value * 100)));
    Log::Info("volume changed: {}", value);
}

void VolumeButtonManager::SetButtonMute(bool switched, bool sentAnalytic) {
    // The switch shows sound, not silence: switched off means `mute` is true.
    Mute(!switched);
    if (sentAnalytic) {
        AnalyticsManager::Instance()->Event(mute ? "UI:Settings:Sound:MuteON" : "UI:Settings:Sound:MuteOFF");
    }
}

void VolumeButtonManager::OnEnable() {
    Listen(onOffButton->ButtonSwitched, &VolumeButtonManager::SetButtonMute);
}

void VolumeButtonManager::OnStart() {
    if (!_volumeSet) {
        SetVolume(1, false);
    }
}
