/*
 * Ties one spring to the ball given to SetBall. Each frame measures the gap between them and turns
 * it into a blend-shape weight. When the ball changes direction, the spring pays and raises
 * BallArrived, provided the gap last measured is within reach. Both ends of a couple hear the same
 * turn, so that gap is what singles out the end that was hit.
 */
#include "playfield/springs/SpringController.h"

#include "economy/income/IncomeController.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "playfield/balls/Ball.h"
#include "playfield/balls/BallMoneyController.h"
#include "playfield/balls/BallMovementController.h"
#include "template/audio/AudioManager.h"

using namespace engine;

namespace {

constexpr float kMoveSeconds = 0.5f;
constexpr float kSlideInDistance = 3;
constexpr float kMoneyBehindFoot = 2;

}  // namespace

void SpringController::SetBall(Ref<::Ball> newBall) {
    const Handler<> onTurn{this, &SpringController::OnBallDirectionChanged};
    if (ball) {
        // A former ball would otherwise go on paying through this spring.
        ball->BallMovementController()->DirectionChanged.Remove(onTurn);
    }
    ball = newBall;
    ballAt = ball ? Ref<Transform>(&ball->GetTransform(), ball.Life()) : nullptr;
    if (ball) {
        ballRadius = ball->ballRadius;
        ball->BallMovementController()->DirectionChanged.Add(onTurn);
    }
    // The new ball may turn before the next measurement, and the far spring must not pay for that.
    MeasureDistance();
    BallChanged();
}

void SpringController::OnBallDirectionChanged() {
    if (currentBallDistance >= maxDistance) {
        return;
    }
    // Forward points at the opposite spring, so the money appears 2 units behind this one, away
    // from the ball.
    const Vector3 shownAt = GetTransform().Position() - GetTransform().Forward() * kMoneyBehindFoot;
    ball->BallMoneyController()->EarnMoney(shownAt, MoneyAmount());
    ballHit = true;
    BallArrived();
}

float SpringController::MoneyAmount() {
    return IncomeController::Instance()->IncomeConstant();
}

void SpringController::SetScale(float scale, float time) {
    Tweens::Scale(GetTransform(), Vector3(scale), time);
}

void SpringController::SetSpringDistanceFromCenter(Vector3 center, float distance) {
    // Moves along the line from the centre through the spring: one that stands 4 units out along x
    // goes to 6 units out along x for a distance of 6. The spring must not stand on the centre,
    // which would give no direction.
    MoveTo(center + Normalized(GetTransform().Position() - center) * distance);
}

void SpringController::SetTransform(Vector3 position, Vector3 angle) {
    MoveTo(position);
    turning.Kill();
    turning = Tweens::Rotate(GetTransform(), angle, kMoveSeconds);
}

void SpringController::SetSpringBlendShape(float weight) const {
    meshRenderer->blendShapeWeight = weight;
}

void SpringController::EnableAnimation() {
    if (meshTransform) {
        sliding.Kill(true);
        meshTransform->SetLocalPosition(_initLocalPos - kForward * kSlideInDistance);
        sliding = Tweens::MoveLocal(*meshTransform, _initLocalPos, kMoveSeconds);
    }
}

void SpringController::OnCreate() {
    if (meshTransform) {
        // Remembered once, so that enabling the spring in mid-slide does not take a half-way place
        // for the rest place.
        _initLocalPos = meshTransform->LocalPosition();
    }
}

void SpringController::OnUpdate() {
    MeasureDistance();
    if (currentBallDistance < maxDistance) {
        Squash();
        return;
    }
    // Out of reach, the weight is still written until it is 0, so that the mesh is not left partly
    // squashed.
    if (lastSpringValue != 0) {
        Squash();
    }
    // A sound still waiting when the ball leaves is dropped, or it would play at the next
    // approach.
    ballHit = false;
}

void SpringController::MeasureDistance() {
    if (ballAt) {
        currentBallDistance = glm::distance(GetTransform().Position(), ballAt->Position()) - ballRadius;
    }
}

void SpringController::Squash() {
    // The range runs from far to near: at scale 1, with distances 0 and 1, a gap of 0.25 gives 75.
    lastSpringValue = 100 * InverseLerp(MaxDistance(), MinDistance(), currentBallDistance);
    if (ballHit && lastSpringValue < springSoundPercentage) {
        Tolva::Template::AudioManager::Instance()->PlaySound("SecondSpring", true, true);
        ballHit = false;
    }
    SetSpringBlendShape(lastSpringValue);
}

void SpringController::MoveTo(Vector3 position) {
    // Stops the earlier move alone, so that two do not pull at the position while a turn may go on
    // beside it.
    moving.Kill();
    moving = Tweens::Move(GetTransform(), position, kMoveSeconds);
}
