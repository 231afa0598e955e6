// The timed special ball: faster than the others, on its own clock, and paid a fixed sum that follows from its price.
#pragma once

#include "playfield/pool/PoolType.h"
#include "playfield/springs/OppositeSprings.h"
#include "template/Singleton.h"

class Ball;
class SpecialBallButtonManager;

class SpecialBallManager : public Tolva::Singleton<SpecialBallManager> {
public:
    engine::Ref<SpecialBallButtonManager> specialBallButtonManager;
    PoolType specialBallType = PoolType::SpecialBall;
    // How many times its price it is meant to pay back.
    float earnMoneyConstant = 1.5f;
    bool activated = false;
    // Its life, and how much of that has passed.
    float rewardedTime = 30;
    float timer = 0;
    float speedConstant = 1.5f;
    // A couple of its own. Without springs in it, the ball takes the board's next couple.
    OppositeSprings targetSprings;
    // Raised whenever its time is started, restarted or resumed.
    engine::Signal<> TimeSet;

    float ButtonPrice() const;
    float MoneyAmount() const { return ButtonPrice() * earnMoneyConstant; }
    float RemainingTime() const { return rewardedTime - timer; }

    void SpecialBall() { GetSpecialBall(rewardedTime); }
    // Places a ball with that life, or starts the time of the present one again. A full board allows neither.
    void GetSpecialBall(float seconds);
    // Brings back a saved ball with its usual life and pay, of which only `secondsLeft` remain.
    void ResumeSpecialBall(float secondsLeft);
    void RemoveBall();
    void EnableSprings(bool enable);
    void ChangeEarnedMoney();

    void OnEnable() override;
    void OnUpdate() override;

private:
    void Run(float life, float passed);

    engine::Ref<Ball> _rewardBall;
};
