// Lets physics move an object, which turns about its own origin. The body has a pose of its own that the transform
// takes after each step; moving the transform, or a parent, takes the body along at once.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"

namespace engine {

struct Pose {
    Vector3 position{0};
    Quaternion rotation = kNoRotation;
};

class Rigidbody final : public Component {
public:
    float mass = 1;
    bool useGravity = true;
    // A kinematic body goes only where it is sent, pushes others aside, and has no velocity.
    bool isKinematic = false;
    // No contact turns the body; code still can.
    bool freezeRotation = false;
    // The rates, each second, at which the two velocities die away.
    float drag = 0;
    float angularDrag = 0.05f;
    // Shows the body between its last two steps, for motion that is smooth at any frame rate but one step late.
    bool interpolate = false;
    Vector3 velocity{0};
    // In radians a second.
    Vector3 angularVelocity{0};

    Vector3 Position();
    Quaternion Rotation();
    // Puts the body there without touching what lies between.
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    // Moves the body in the next step. The last request holds, and placing the transform meanwhile withdraws it.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);
    // Brings the transform to the body without waiting for a step.
    void UpdateTransform();

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Simulation;

    void FollowTransform();
    void Show(const Pose& wanted);
    void RememberTransform();
    // Carries out the moves that were asked for; `previous` keeps where the body came from.
    void BeginStep();
    void EndStep(const Pose& reached);

    std::uint64_t id = 0;
    Pose pose;
    Pose previous;
    std::optional<Vector3> wantedPosition;
    std::optional<Quaternion> wantedRotation;
    // The transform as last seen; a difference means that code has moved it.
    Pose shown;
    Pose shownLocal;
};

}  // namespace engine
