/*
 * Runs the life of a single special ball. Run places it, or only resets the clock when one is out;
 * OnUpdate counts `timer` up to `rewardedTime`, and RemoveBall then takes it off the board and
 * returns it to the pool. `_rewardBall` tells whether a ball is out.
 */
#include "playfield/special/SpecialBallManager.h"

#include "economy/upgrades/SpecialBallButtonManager.h"
#include "engine/core/Time.h"
#include "playfield/balls/Ball.h"
#include "playfield/balls/BallMoneyController.h"
#include "playfield/balls/BallMovementController.h"
#include "playfield/balls/BallsManager.h"
#include "playfield/speed/SpeedManager.h"
#include "playfield/springs/Spring.h"
#include "playfield/springs/SpringStageController.h"
#include "template/events/Events.h"

using namespace engine;

namespace {

constexpr float kLowestPay = 1;
constexpr float kHighestPay = 1e12f;

}  // namespace

void SpecialBallManager::OnEnable() {
    Listen(On<SpecialBallAdded>(), &SpecialBallManager::SpecialBall);
}

void SpecialBallManager::OnUpdate() {
    if (!activated) {
        return;
    }
    if (rewardedTime <= timer) {
        activated = false;
        timer = 0;
        RemoveBall();
    } else {
        timer += Time::Delta();
    }
}

float SpecialBallManager::ButtonPrice() const {
    return specialBallButtonManager->GetPreviousCost();
}

void SpecialBallManager::GetSpecialBall(float seconds) {
    Run(seconds, 0);
}

void SpecialBallManager::ResumeSpecialBall(float secondsLeft) {
    // With a life of 30 and 12 seconds left, 18 count as passed. The clamp keeps a saved time
    // outside the life within 0 to 30.
    Run(rewardedTime, std::clamp(rewardedTime - secondsLeft, 0.0f, rewardedTime));
}

void SpecialBallManager::Run(float life, float passed) {
    if (BallsManager::Instance()->IsFull()) {
        return;
    }
    if (!_rewardBall) {
        EnableSprings(true);
        _rewardBall = SpringStageController::Instance()->EnableNewSprings(specialBallType, targetSprings, true);
        _rewardBall->BallMovementController()->speedManipulateConstant = speedConstant;
        activated = true;
        // Set only for a new ball; a restarted one keeps its life.
        rewardedTime = life;
    }
    timer = passed;
    // Follows the new life, from which the pay is worked out.
    ChangeEarnedMoney();
    TimeSet();
}

void SpecialBallManager::ChangeEarnedMoney() {
    // An estimate at minimum speed: 30 seconds at 2 make 60 bounces, so a sum of 1500 pays 25
    // each. Without bounces the lowest pay avoids a division by zero.
    const float bounces = rewardedTime * SpeedManager::Instance()->minSpeed;
    const float pay = bounces > 0 ? MoneyAmount() / bounces : kLowestPay;
    _rewardBall->BallMoneyController()->EarnConstantMoney(true, std::clamp(pay, kLowestPay, kHighestPay));
}

void SpecialBallManager::RemoveBall() {
    if (!_rewardBall) {
        return;
    }
    SpringStageController& board = *SpringStageController::Instance();
    BallsManager::Instance()->RemoveBall(*_rewardBall);
    if (targetSprings) {
        EnableSprings(false);
    } else {
        board.DisableSpring();
    }
    // The member is emptied before Despawn runs, so handlers called from there find no ball.
    std::exchange(_rewardBall, nullptr)->PoolObject()->Despawn();
    board.ControlSpringsForBall();
}

void SpecialBallManager::EnableSprings(bool enable) {
    for (const Ref<Spring>& spring : targetSprings.oppositeSprings) {
        if (spring) {
            spring->GetObject().SetActive(enable);
        }
    }
}
