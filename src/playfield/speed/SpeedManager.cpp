/*
 * Keeps a speed between minSpeed and MaxSpeed(). MouseDown raises it by a step and DontTouch
 * lowers it, and both paths clamp it and then publish its share of the range through
 * SpeedPercentChanged. The timed boost runs apart from this: OnUpdate counts it down, and it
 * scales Speed() without touching _speed.
 */
#include "playfield/speed/SpeedManager.h"

#include "economy/upgrades/UpgradeInfoManager.h"
#include "engine/core/Time.h"
#include "offers/boosts/DoubleInfoImage.h"
#include "playfield/speed/ClickCounter.h"
#include "playfield/speed/PlayerInputManager.h"
#include "template/events/Events.h"
#include "template/upgrades/Upgrade.h"

using namespace engine;

Upgrade& SpeedManager::SpeedUpgrade() {
    return *UpgradeInfoManager::Instance()->GetUpgrade(UpgradeType::SpeedUpgrade);
}

void SpeedManager::IncreaseSpeed() {
    ClickCounter::Instance()->Click();
    IncreaseSpeed(Time::Delta() * Increase());
    if (CheckIsMax()) {
        MaxInput();
    }
}

void SpeedManager::DecreaseSpeed() {
    // Where the curve gives 1, a decreaseSpeed of 3 and a frame of 0.02 s take away 0.06.
    DecreaseSpeed(decreaseCurve.Evaluate(ShareOfRange()) * decreaseSpeed * Time::Delta());
}

void SpeedManager::IncreaseSpeed(float amount) {
    _speed = std::clamp(_speed + amount, minSpeed, MaxSpeed());
    CalculatePercent();
}

void SpeedManager::DecreaseSpeed(float amount) {
    // This looks at the speed before the step, so MinimumAction comes on the idle frame after the
    // clamp has reached the minimum, and once for each arrival.
    if (const bool atMinimum = _speed <= minSpeed; atMinimum != isMin) {
        isMin = atMinimum;
        (isMin ? MinimumAction : AccelerateAction)();
    }
    // This also lifts a speed that a newly bought minimum has left below the range.
    _speed = std::clamp(_speed - amount, minSpeed, MaxSpeed());
    CheckIsMax();
    CalculatePercent();
}

bool SpeedManager::CheckIsMax() {
    // With a minimum of 1 and a ratio of 2 the top is 2, so a speed above 1.9 counts.
    isMax = _speed > 0.95f * MaxSpeed();
    return isMax;
}

void SpeedManager::CalculatePercent() {
    percent = ShareOfRange();
    SpeedPercentChanged(percent);
}

void SpeedManager::GetSpeedInitially() {
    minSpeed = SpeedUpgrade().GetCurrentValue();
    IncreaseSpeed();
    _speed = MaxSpeed();
}

void SpeedManager::StartSpeedRewarded(float seconds) {
    multiplySpeed = true;
    _neededTimeForSpeedRewarded = seconds;
    speedRewardedConstant = multiplyConstant;
    // Comes last, since it hands the needed time to the countdown.
    EnableInfoImage(true);
}

void SpeedManager::StopSpeedRewarded() {
    multiplySpeed = false;
    speedRewardedConstant = 1;
    // Without this, the next boost would begin with the old one's time already spent.
    _timer = 0;
    EnableInfoImage(false);
}

void SpeedManager::EnableInfoImage(bool enable) const {
    if (!doubleInfoImage) {
        return;
    }
    if (enable) {
        doubleInfoImage->StartCountDown(_neededTimeForSpeedRewarded);
    }
    doubleInfoImage->EnableImage(enable);
}

void SpeedManager::OnEnable() {
    Listen(playerInputManager->MouseDown, [this] { IncreaseSpeed(); });
    Listen(playerInputManager->DontTouch, [this] { DecreaseSpeed(); });
    Listen(On<GameLoadFinished>(), &SpeedManager::GetSpeedInitially);
    Listen(On<SpeedUpgraded>(), &SpeedManager::SetMinSpeed);
}

void SpeedManager::OnUpdate() {
    if (!multiplySpeed) {
        return;
    }
    if (_timer < _neededTimeForSpeedRewarded) {
        _timer += Time::Delta();
    } else {
        StopSpeedRewarded();
    }
}
