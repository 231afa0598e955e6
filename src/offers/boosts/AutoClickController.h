// The boost that taps for the player. The tapping and its badge are timed apart, both in physics steps.
#pragma once

#include "template/Singleton.h"

class DoubleInfoImage;
class PlayerInputManager;

class AutoClickController : public Tolva::Singleton<AutoClickController> {
public:
    engine::Ref<PlayerInputManager> playerInputManager;
    bool isAutoClick = false;
    int autoClickSec = 30;
    // Seconds between taps.
    float autoClickRate = 1;
    float timer = 0;
    float timerForClick = 0;
    // Whether the badge is up, and for how long it stays.
    bool multiply = false;
    float rewardedMultiplier = 1;
    float rewardedTime = 30;
    engine::Ref<DoubleInfoImage> doubleInfoImage;

    // A boost that is running keeps the time that has passed.
    void SetAutoClick(int newAutoClickSec, bool startAutoClick);
    void EnableInfoImage(bool enable);
    float RemainingTime() const { return static_cast<float>(autoClickSec) - timer; }

    void OnFixedUpdate() override;

private:
    void StepTapping();
    void StepBadge();

    float _timer = 0;
};
