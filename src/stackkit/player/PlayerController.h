// Walks the character's body by the joystick, one physics step at a time, wherever the ground reader allows.
// Both readers and the body sit on the same object.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Rigidbody;
}

class GroundReader;
class JoystickReader;

class PlayerController : public engine::Component {
public:
    // Units a second at full deflection; the first holds while `ropeTurning` is set.
    float ropeTurningSpeed = 1;
    float movementSpeed = 1;
    float rotationSpeed = 10;
    // After each step taken.
    bool resetRigidbodyVelocity = false;
    // Whether the body turns kinematic at rest, and whether it is so while walking.
    bool halfKinematic = false;
    bool fullKinematic = false;
    bool ropeTurning = false;

    // The last step, from where it ended back to where it began.
    engine::Vector3 CurrentVelocity() const { return velocity; }
    engine::Ref<engine::Rigidbody> GetRigidbody() const { return _rigidbody; }
    static engine::Vector3 DirectionByInput(float x, float y) { return {x, 0, y}; }

    // The direction's length scales the step.
    void MoveToDirection(engine::Vector3 direction) const;
    void RotateToDirection(engine::Vector3 direction) const;

    void OnStart() override;
    void OnFixedUpdate() override;

private:
    engine::Ref<GroundReader> groundReader;
    engine::Ref<JoystickReader> inputReader;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Vector3 velocity{0};
    engine::Vector3 lastPosition{0};
};
