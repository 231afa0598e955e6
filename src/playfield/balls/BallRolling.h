// The components that turn a ball, or a part of its look, according to the way it goes.
#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/Material.h"

namespace engine {
class MeshRenderer;
}

class Ball;

class DirectionCalculator : public engine::Component {
public:
    // How far the object went between the last two calculations.
    engine::Vector3 direction{0};

    void CalculateDirection();

private:
    engine::Vector3 _lastPos{0};
};

// Rolls the ball, and keeps the direction calculator up to date for the others.
class BallRotator : public engine::Component {
public:
    float speed = 30;

    void Rotate();
    void Rotate(engine::Vector3 direction);

    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Ref<Ball> ball;
    engine::Ref<DirectionCalculator> _directionCalculator;
};

// For a look with a face. A ball that stands still keeps looking the way it went.
class FaceMovement : public engine::Component {
public:
    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Ref<DirectionCalculator> directionCalculator;
    engine::Vector3 direction{0};
};

// Gives its renderer a material of its own, which can then fade without touching other balls.
class AlphaBySpeed : public engine::Component {
public:
    engine::Ref<DirectionCalculator> directionCalculator;
    engine::Ref<engine::MeshRenderer> targetRenderer;

    void OnCreate() override;
    void OnStart() override;
};
