/*
 * Turns a phase into an eased place between two springs in each moving frame and puts the ball
 * there. The phase is the board clock's less the ball's lag, or the ball's own if it has no clock.
 * Coming close to either end flips the direction, and that flip is what announces a bounce. A
 * couple must be set before the ball moves, because the path is read unchecked.
 */
#include "playfield/balls/BallMovementController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "playfield/EasingFunctions.h"
#include "playfield/balls/BallMovementStarter.h"
#include "playfield/patterns/PatternChanger.h"
#include "playfield/speed/SpeedManager.h"
#include "playfield/springs/Spring.h"
#include "playfield/springs/SpringController.h"
#include "template/events/Events.h"

using namespace engine;

namespace {

// An ease below 0.01 means a phase within about 0.032 of the turn, so with the sine ease each
// window spans some 0.064 of a cycle.
constexpr float kAtFirstSpring = 0.01f;
constexpr float kAtSecondSpring = 0.99f;

// Just under the share of a cycle in which a turn is seen. The special ball, boosted, could leap that in a slow frame,
// and would then run without ever being paid.
constexpr float kLongestOwnStep = 0.06f;

}  // namespace

float BallMovementController::Speed() const {
    return SpeedManager::Instance()->Speed() * speedManipulateConstant;
}

float BallMovementController::ConstantForPattern() {
    return PatternChanger::Instance()->currentConstant;
}

void BallMovementController::SetDirection(bool direction) {
    // A ball spends several frames inside one window, and this test makes them a single bounce.
    if (direction != _direction) {
        _direction = direction;
        DirectionChanged();
        Raise<ABallBounced>();
    }
}

void BallMovementController::SetTargetSprings(const OppositeSprings& couple) {
    // Compare before the springs are overwritten. The flag then holds until the next moving frame,
    // even if the same couple is set again meanwhile.
    newOnCouple = newOnCouple || couple != GetTargetSprings();
    firstSpring = couple.oppositeSprings[0];
    secondSpring = couple.oppositeSprings[1];
    path = couple ? Path{firstSpring->lastPosition, secondSpring->lastPosition, firstSpring->curvedMotion} : Path();
}

void BallMovementController::ReturnToPath(Vector3 startPos, float time, const Handler<>& endAction) {
    GetTransform().SetPosition(startPos);
    // While the ball is stopped OnUpdate leaves its position alone, which would otherwise
    // overwrite the tween.
    StopMove();
    SetSpringsScale(time);
    const Vector3 middle = (path.from->Position() + path.to->Position()) * 0.5f;
    const auto arrive = [this, endAction] {
        StartMove();
        endAction();
    };
    Tweens::Move(GetTransform(), middle, time).OnComplete({this, arrive});
}

void BallMovementController::SetSpringsScale(float animTime) const {
    for (const Ref<Spring>& spring : {firstSpring, secondSpring}) {
        spring->springController->SetScale(GetTransform().LocalScale().y, animTime);
    }
}

void BallMovementController::TweenTo(Vector3 target, float time, float distance) {
    const Vector3 position = GetTransform().Position();
    // Levelled before the distance is measured, so a difference in height adds no time. At 0.2
    // seconds for 2 units, a target 3 units away takes 0.3 seconds.
    target.y = position.y;
    const float seconds = distance > 0 ? time * glm::distance(position, target) / distance : 0;
    if (_activeTween.IsAlive()) {
        _activeTween.Reaim(target, seconds);
    } else {
        _activeTween = Tweens::Move(GetTransform(), target, seconds).SetEase(Ease::Linear).KeepWhenComplete();
    }
}

void BallMovementController::OnUpdate() {
    if (!move) {
        return;
    }
    AdvancePhase();
    easePercent = GetEasePercent(CalculateEasingPercentage(percent));
    // Comes before the window tests, so that they compare with a direction that fits the new
    // couple.
    if (std::exchange(newOnCouple, false)) {
        TakeUpDirection();
    }
    if (easePercent > kAtSecondSpring) {
        SetDirection(true);
    } else if (easePercent < kAtFirstSpring) {
        SetDirection(false);
    }
    GetTransform().SetPosition(PointOnPath());
    // This wrap matters to a ball on its own time; one that follows the clock gets a fresh phase
    // in the next frame.
    if (percent >= BallMovementStarter::kCycleEnd) {
        SetDirection(false);
        percent = 0;
    }
}

float BallMovementController::GetEasePercentCurve(float t) const {
    return EasingFunctions::InSine(t);
}

float BallMovementController::GetEasePercent(float t) const {
    return EasingFunctions::InOutSine(t);
}

float BallMovementController::CalculateEasingPercentage(float phase) const {
    return BallMovementStarter::Fold(phase);
}

// A lag of more than a whole cycle leaves the phase below 0, which does no harm: the ease repeats itself.
void BallMovementController::AdvancePhase() {
    if (!targetPercent) {
        percent += std::min(Time::Delta() * Speed(), kLongestOwnStep);
        return;
    }
    // With the clock at 0.1 and a lag of 0.3 the phase is -0.2, which becomes 0.8, on the way
    // back.
    percent = targetPercent->percent - Offset();
    if (percent < 0) {
        percent += 1;
    }
}

// On another couple the ball has another phase. If it kept its old direction, its first bounce there might go unpaid.
void BallMovementController::TakeUpDirection() {
    // Subtracting the floor brings a phase below 0 into range: -0.3 counts as 0.7. The field is
    // then written directly, as taking up a direction is not a bounce.
    const bool onTheWayBack = percent - std::floor(percent) >= 0.5f;
    _direction = easePercent > kAtSecondSpring || (onTheWayBack && easePercent >= kAtFirstSpring);
}

Vector3 BallMovementController::PointOnPath() const {
    Vector3 point = Lerp(path.from->Position(), path.to->Position(), easePercent);
    if (path.arch != 0) {
        // At either spring the fold gives 1 and the curve 0, so the ball touches the spring. In
        // the middle the curve is -1, and subtracting it lifts the ball by the full arch.
        point.y -= path.arch * GetEasePercentCurve(CalculateEasingPercentage(std::abs(easePercent - 0.5f)));
    }
    return point;
}
