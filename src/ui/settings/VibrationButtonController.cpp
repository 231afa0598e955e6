/*
 * Carries the vibration flag between the switch and VibrationController, which holds it. A press
 * arrives through ButtonSwitched at OnOff, which stores it; ApplySavedState goes the other way,
 * from the flag to the switch.
 */
#include "ui/settings/VibrationButtonController.h"

#include "engine/core/Log.h"
#include "template/AnalyticsManager.h"
#include "ui/settings/OnOffButton.h"
#include "ui/settings/VibrationController.h"

using namespace engine;

void VibrationButtonController::OnOff(bool on, bool analytic) {
    SetVibrationOn(on);
    if (analytic) {
        AnalyticsManager::Instance()->Event(on ? "UI:Settings:Vibration:ON" : "UI:Settings:Vibration:OFF");
        Log::Info("vibration");
    }
    // Tells OnStart that a state has been applied already, by a load or a press.
    _settingsMade = true;
}

void VibrationButtonController::SetVibration(bool vibrate) const {
    onOffButton->OnOff(vibrate, false);
}

void VibrationButtonController::ApplySavedState() {
    const bool saved = VibrationOn();
    SetVibration(saved);
    // Moving the switch reaches OnOff only once OnEnable has subscribed, so it is also called
    // directly. Where both happen, the second call stores the same value again.
    OnOff(saved, false);
}

bool VibrationButtonController::VibrationOn() const {
    return vibrationController->CanVibrate();
}

void VibrationButtonController::SetVibrationOn(bool on) {
    vibration = on;
    vibrationController->SetCanVibrate(on);
}

void VibrationButtonController::OnEnable() {
    Listen(onOffButton->ButtonSwitched, &VibrationButtonController::OnOff);
}

// The flag is written with every save, the panel's record only with a full one, so the flag may be there alone.
void VibrationButtonController::OnStart() {
    if (!_settingsMade) {
        ApplySavedState();
    }
}
