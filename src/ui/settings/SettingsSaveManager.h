// Stores the volume and the mute. Loading also sets the vibration switch, whose flag is a field of the save itself.
#pragma once

#include "template/save/RecordSaveController.h"

class VibrationButtonController;
class VolumeButtonManager;

class SettingsSaveManager : public RecordSaveController {
public:
    engine::Ref<VolumeButtonManager> volumeButtonManager;
    engine::Ref<VibrationButtonController> vibrationButtonController;

    SettingsSaveManager() : RecordSaveController(SaveType::Settings) {}

private:
    void Store(ObjectSaveData& record) const override;
    void Restore(const ObjectSaveData& record) override;
};
