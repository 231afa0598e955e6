// Two ways to turn a board or a part of one.
#pragma once

#include "engine/core/Component.h"

class BallsManager;

// Spins its object while enough balls are on the board.
class SpringRotator : public engine::Component {
public:
    engine::Ref<BallsManager> ballsManager;
    engine::Vector3 rotateDirection = engine::kForward;
    // Degrees a second.
    float speed = 10;
    int targetBallCount = 5;
    bool rotate = false;

    void CheckBallCount(int ballCount) { rotate = ballCount >= targetBallCount; }
    void StartRotate() { rotate = true; }
    void StopRotate() { rotate = false; }

    void OnEnable() override;
    void OnUpdate() override;
};

// Tilts its object to a set angle.
class SpringRotation : public engine::Component {
public:
    float XRotation = 0;

    void Rotate() const;
};
