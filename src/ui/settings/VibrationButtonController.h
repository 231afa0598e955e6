// Ties the vibration switch to the flag in the save. It must stay active while its panel is hidden.
#pragma once

#include "engine/core/Component.h"

class OnOffButton;
class VibrationController;

class VibrationButtonController : public engine::Component {
public:
    engine::Ref<VibrationController> vibrationController;
    engine::Ref<OnOffButton> onOffButton;
    bool vibration = false;

    // Hears the switch.
    void OnOff(bool on, bool analytic);
    // Moves the switch, and tells the analytics nothing.
    void SetVibration(bool vibrate) const;
    // Shows and applies what the save holds.
    void ApplySavedState();

    // These change the flag and leave the switch where it is.
    bool VibrationOn() const;
    void SetVibrationOn(bool on);
    void Switch() { OnOff(!VibrationOn(), false); }
    void OpenVibration() { SetVibrationOn(true); }
    void CloseVibration() { SetVibrationOn(false); }

    void OnEnable() override;
    void OnStart() override;

private:
    bool _settingsMade = false;
};
