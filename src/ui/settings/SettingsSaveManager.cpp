/*
 * Writes and reads the same two keys, whose names and types must match in Store and Restore.
 */
#include "ui/settings/SettingsSaveManager.h"

#include "ui/settings/VibrationButtonController.h"
#include "ui/settings/VolumeButtonManager.h"

void SettingsSaveManager::Store(ObjectSaveData& record) const {
    record.AddGenericValue("volume", volumeButtonManager->volume);
    record.AddGenericValue("mute", volumeButtonManager->mute);
}

void SettingsSaveManager::Restore(const ObjectSaveData& record) {
    // This also marks the volume as set, so a later OnStart leaves it alone.
    volumeButtonManager->SetVolume(record.Get<float>("volume"), record.Get<bool>("mute"));
    vibrationButtonController->ApplySavedState();
}
