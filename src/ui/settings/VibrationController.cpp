/*
 * Reads and writes the flag in the save itself and keeps no copy, so a change counts from the next
 * tap.
 */
#include "ui/settings/VibrationController.h"

#include "engine/system/System.h"
#include "playfield/speed/PlayerInputManager.h"
#include "template/save/SaveManager.h"

using namespace engine;

bool VibrationController::CanVibrate() const {
    return SaveManager::Instance()->gameSave.vibrate;
}

void VibrationController::SetCanVibrate(bool allowed) {
    SaveManager::Instance()->gameSave.vibrate = allowed;
}

void VibrationController::Vibrate() const {
    // Indexed by `mode`, so the order must follow VibrationMode: Medium is 1 and picks
    // Haptic::Medium.
    constexpr std::array kStrengths{Haptic::Light, Haptic::Medium, Haptic::Heavy};
    if (CanVibrate()) {
        System::Vibrate(kStrengths.at(static_cast<std::size_t>(mode)));
    }
}

void VibrationController::OnStart() {
    playerInputManager->MouseDown.Add({this, &VibrationController::Vibrate});
}
