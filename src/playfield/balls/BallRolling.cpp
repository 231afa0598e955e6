#include "playfield/balls/BallRolling.h"

#include "engine/core/Time.h"
#include "engine/graphics/MeshRenderer.h"
#include "playfield/balls/Ball.h"

using namespace engine;

void DirectionCalculator::CalculateDirection() {
    const Vector3 position = GetTransform().Position();
    direction = position - _lastPos;
    _lastPos = position;
}

void BallRotator::Rotate() {
    Rotate(_directionCalculator->direction);
}

void BallRotator::Rotate(Vector3 direction) {
    // The right axis of one who looks along `direction`. It is zero, and turns nothing, for a ball at rest.
    const Vector3 axis = glm::cross(kUp, direction);
    if (axis == Vector3(0)) {
        return;
    }
    // The distance over the circumference gives the turns; in radians that is the distance over the radius.
    GetTransform().Turn(SquaredLength(direction) * speed * Time::Delta() / ball->ballRadius, axis);
}

void BallRotator::OnCreate() {
    ball = GetObject().GetComponentInParent<Ball>();
    _directionCalculator = GetObject().GetComponentInParent<DirectionCalculator>();
}

void BallRotator::OnUpdate() {
    if (ball && _directionCalculator) {
        _directionCalculator->CalculateDirection();
        Rotate();
    }
}

void FaceMovement::OnCreate() {
    directionCalculator = GetObject().GetComponentInParent<DirectionCalculator>();
}

void FaceMovement::OnUpdate() {
    if (!directionCalculator || NearlyEqual(directionCalculator->direction, direction)) {
        return;
    }
    direction = directionCalculator->direction;
    if (!NearlyEqual(direction, Vector3(0))) {
        GetTransform().SetRotation(LookRotation(direction));
    }
}

void AlphaBySpeed::OnCreate() {
    directionCalculator = GetObject().GetComponentInParent<DirectionCalculator>();
}

void AlphaBySpeed::OnStart() {
    targetRenderer->GetMaterial();
}
