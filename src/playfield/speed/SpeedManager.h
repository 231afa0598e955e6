// How fast the balls run. Taps raise the speed and it sinks back between them, always within a range that begins at the
// value of the speed upgrade. A timed boost multiplies the result.
#pragma once

#include "engine/math/Curve.h"
#include "template/Singleton.h"

class DoubleInfoImage;
class PlayerInputManager;
class Upgrade;

class SpeedManager : public Tolva::Singleton<SpeedManager> {
public:
    engine::Ref<PlayerInputManager> playerInputManager;
    float maxSpeedOverMinSpeed = 2;
    float minSpeed = 1;
    // Cycles a second for each unit of speed.
    float speedConstant = 0.3f;
    // A tap adds this times the minimum speed times the frame's length.
    float increaseSpeed = 3;
    // A second without a touch takes this away, times the curve's value at `percent`.
    float decreaseSpeed = 3;
    engine::Curve decreaseCurve;
    bool isMin = false;
    // Above 95 % of the top speed.
    bool isMax = false;
    // Where the speed stands in its range.
    float percent = 0;

    // The speed has left its minimum; it has reached it.
    engine::Signal<> AccelerateAction;
    engine::Signal<> MinimumAction;
    engine::Signal<float> SpeedPercentChanged;
    // A tap at the top of the range.
    engine::Signal<> MaxInput;

    // The boost is running.
    bool multiplySpeed = false;
    float multiplyConstant = 2;
    // None in a scene without offers.
    engine::Ref<DoubleInfoImage> doubleInfoImage;

    static Upgrade& SpeedUpgrade();
    float MaxSpeed() const { return maxSpeedOverMinSpeed * minSpeed; }
    float Increase() const { return increaseSpeed * minSpeed; }
    // In cycles a second.
    float Speed() const { return _speed * speedConstant * speedRewardedConstant; }

    // One tap, and one frame without a touch.
    void IncreaseSpeed();
    void DecreaseSpeed();
    void IncreaseSpeed(float amount);
    void DecreaseSpeed(float amount);
    bool CheckIsMax();
    void CalculatePercent();
    // A stage begins at top speed.
    void GetSpeedInitially();
    // The speed follows with the next tap or the next frame without one.
    void SetMinSpeed(float speed) { minSpeed = speed; }

    float SpeedRewardedConstant() const { return speedRewardedConstant; }
    float RemainingTime() const { return _neededTimeForSpeedRewarded - _timer; }
    // The time that a running boost has lasted counts toward the new one.
    void StartSpeedRewarded(float seconds);
    void StopSpeedRewarded();
    void EnableInfoImage(bool enable) const;

    void OnEnable() override;
    void OnStart() override { CalculatePercent(); }
    void OnUpdate() override;

private:
    float ShareOfRange() const { return engine::InverseLerp(minSpeed, MaxSpeed(), _speed); }

    float _speed = 1;
    float speedRewardedConstant = 1;
    float _timer = 0;
    float _neededTimeForSpeedRewarded = 0;
};
