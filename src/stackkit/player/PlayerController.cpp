/*
 * Turns the joystick's axes into a direction on the ground plane at each physics step, then moves
 * and turns the body by it. The step actually made is measured from the body's position
 * afterwards.
 */
#include "stackkit/player/PlayerController.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "stackkit/player/GroundReader.h"
#include "stackkit/player/JoystickReader.h"

using namespace engine;

void PlayerController::MoveToDirection(Vector3 direction) const {
    const float speed = ropeTurning ? ropeTurningSpeed : movementSpeed;
    // At speed 3, a fixed step of 0.02 seconds would give 0.06 units at full deflection, and 0.03
    // at half.
    const Vector3 target = _rigidbody->Position() + direction * speed * Time::kFixedDelta;
    if (!groundReader || !groundReader->CanMove(target)) {
        return;
    }
    _rigidbody->MovePosition(groundReader->PositionOnGround(target));
    if (resetRigidbodyVelocity) {
        _rigidbody->velocity = _rigidbody->angularVelocity = Vector3(0);
    }
}

void PlayerController::RotateToDirection(Vector3 direction) const {
    // A zero direction has no heading to look along.
    if (NearlyEqual(direction, Vector3(0))) {
        return;
    }
    const Quaternion look = LookRotation(direction);
    // Keeping only w and y, then normalising, leaves a turn about the vertical axis, so the body
    // does not tilt.
    const Quaternion yaw = glm::normalize(Quaternion(look.w, 0, look.y, 0));
    // The clamp keeps a high rotation speed from turning past the target.
    _rigidbody->MoveRotation(glm::slerp(_rigidbody->Rotation(), yaw, Clamp01(Time::kFixedDelta * rotationSpeed)));
}

void PlayerController::OnStart() {
    groundReader = GetComponent<GroundReader>();
    inputReader = GetComponent<JoystickReader>();
    _rigidbody = GetComponent<Rigidbody>();
    lastPosition = GetTransform().Position();
}

void PlayerController::OnFixedUpdate() {
    if (!inputReader) {
        return;
    }
    const Vector3 direction = DirectionByInput(inputReader->HorizontalInput, inputReader->VerticalInput);
    if (!NearlyEqual(direction, Vector3(0))) {
        _rigidbody->isKinematic = fullKinematic;
        MoveToDirection(direction);
        // Turning does not depend on the step, so the character can still face ground it may not
        // enter.
        RotateToDirection(direction);
    } else if (halfKinematic) {
        _rigidbody->isKinematic = true;
    }
    // Measured while idle too, so the velocity returns to zero once the body rests.
    velocity = lastPosition - _rigidbody->Position();
    lastPosition = _rigidbody->Position();
}
