// Answers every tap on the play area with a haptic tap, while the save allows it.
#pragma once

#include "template/Singleton.h"

class PlayerInputManager;

enum class VibrationMode { Light, Medium, Heavy };

class VibrationController : public Tolva::Singleton<VibrationController> {
public:
    engine::Ref<PlayerInputManager> playerInputManager;
    VibrationMode mode = VibrationMode::Light;

    bool CanVibrate() const;
    void SetCanVibrate(bool allowed);
    void Vibrate() const;

    void OnStart() override;
};
