/*
 * Turns objects in two ways: a steady spin scaled by frame time, switched by the ball count, and a
 * one-time tilt that sets x and keeps y and z.
 */
#include "playfield/springs/SpringRotator.h"

#include "engine/core/Time.h"
#include "playfield/balls/BallsManager.h"

using namespace engine;

void SpringRotator::OnEnable() {
    Listen(ballsManager->BallCountChanged, &SpringRotator::CheckBallCount);
}

void SpringRotator::OnUpdate() {
    if (rotate) {
        GetTransform().Rotate(rotateDirection * speed * Time::Delta());
    }
}

void SpringRotation::Rotate() const {
    const Vector3 angles = GetTransform().Euler();
    GetTransform().SetEuler({XRotation, angles.y, angles.z});
}
