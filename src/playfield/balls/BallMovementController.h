// Swings a ball between the two springs of its couple, and tells when it turns. A ball lags behind the board's clock by
// an amount that grows with its place in the chain, which is what makes the balls draw a figure together.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "playfield/springs/OppositeSprings.h"

class BallMovementStarter;

class BallMovementController : public engine::Component {
public:
    static constexpr float DisobeyPatternConstant = 5;

    // The clock to follow. Without one the ball keeps its own time.
    engine::Ref<BallMovementStarter> targetPercent;
    float percent = 0;
    // 0 at the first spring, 1 at the second.
    float easePercent = 0;
    // The ball's distance from the first of the chain, and the lag for each unit of that distance.
    float offsetConstant = 1;
    float followOffset = 0.1f;
    // Counts only on its own clock.
    float speedManipulateConstant = 1;
    bool obeyPattern = true;
    bool move = true;

private:
    // What each frame needs of the couple, kept here so that it does not have to visit the springs. Only
    // SetTargetSprings writes the couple, and so the path always belongs to it.
    struct Path {
        engine::Ref<engine::Transform> from;
        engine::Ref<engine::Transform> to;
        float arch = 0;
    };

    // With the fields above, all that a frame reads, side by side, so that it spans as few cache lines as it can.
    Path path;
    bool _direction = false;
    bool newOnCouple = false;
    engine::Ref<Spring> firstSpring;
    engine::Ref<Spring> secondSpring;

public:
    engine::Signal<> DirectionChanged;

    float Offset() const { return ObeyConstant() * followOffset * offsetConstant; }
    float Speed() const;
    static float ConstantForPattern();
    float ObeyConstant() const { return obeyPattern ? ConstantForPattern() : DisobeyPatternConstant; }

    // True from the second spring until the first.
    bool Direction() const { return _direction; }
    void SetDirection(bool direction);

    void StartMove() { move = true; }
    void StopMove() { move = false; }
    void SetObey(bool obey) { obeyPattern = obey; }
    void ChangeSpeedValue(float factor) { speedManipulateConstant = factor; }
    void SetTargetSprings(const OppositeSprings& couple);
    OppositeSprings GetTargetSprings() const { return {firstSpring, secondSpring}; }
    virtual void SetTargetBall(engine::Ref<BallMovementStarter> clock) { targetPercent = clock; }

    // Flies from `startPos` to the middle of its path, and runs again from then on.
    void ReturnToPath(engine::Vector3 startPos, float time, const engine::Handler<>& endAction = {});
    void SetSpringsScale(float animTime) const;
    // Slides level toward `target`, at a pace of `distance` units in `time` seconds.
    void TweenTo(engine::Vector3 target, float time, float distance);

    void OnUpdate() override;

protected:
    virtual float GetEasePercentCurve(float t) const;
    virtual float GetEasePercent(float t) const;
    virtual float CalculateEasingPercentage(float phase) const;

private:
    void AdvancePhase();
    void TakeUpDirection();
    engine::Vector3 PointOnPath() const;

    engine::Tween _activeTween;
};

// The special ball never follows the board's clock.
class SpecialBallMovementController : public BallMovementController {
public:
    void SetTargetBall(engine::Ref<BallMovementStarter> /*clock*/) override {}
};
