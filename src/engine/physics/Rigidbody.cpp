/*
 * Keeps a body's own pose beside that of its transform and brings the two together.
 * FollowTransform compares the transform with the copy last taken of it, and a move made by other
 * code overrides the body's pose; Show writes a pose out and takes a new copy. In a step,
 * BeginStep saves the old pose and carries out requests, and EndStep takes over the result.
 * Between steps OnUpdate may show a blend, which leaves the body's own pose alone.
 */
#include "engine/physics/Rigidbody.h"

#include <utility>

#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/math/Motion.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Writing a transform's own world pose back to it may change the last bits of its local one.
template <class Value>
bool Differs(const Value& a, const Value& b) {
    return glm::length(a - b) > 1e-5f;
}

}  // namespace

Vector3 Rigidbody::Position() {
    FollowTransform();
    return pose.position;
}

Quaternion Rigidbody::Rotation() {
    FollowTransform();
    return pose.rotation;
}

void Rigidbody::SetPosition(Vector3 position) {
    FollowTransform();
    // With both ends of the interpolation at the new place, the body jumps there and is not shown
    // gliding across the gap.
    pose.position = previous.position = position;
    wantedPosition.reset();
}

void Rigidbody::SetRotation(Quaternion rotation) {
    FollowTransform();
    pose.rotation = previous.rotation = rotation;
    wantedRotation.reset();
}

void Rigidbody::MovePosition(Vector3 position) {
    FollowTransform();
    wantedPosition = position;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    FollowTransform();
    wantedRotation = rotation;
}

void Rigidbody::UpdateTransform() {
    FollowTransform();
    Show(pose);
}

void Rigidbody::OnEnable() {
    id = Shared<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnUpdate() {
    if (interpolate) {
        FollowTransform();
        // How far time has come from one step to the next. If steps were 0.02 seconds long, 1.005
        // seconds would be 50.25 steps, and the body would be shown a quarter of the way.
        const auto share = static_cast<float>(glm::fract(Time::Now() / Time::kFixedDelta));
        Show({Lerp(previous.position, pose.position, share), LerpRotation(previous.rotation, pose.rotation, share)});
    }
}

void Rigidbody::OnDisable() {
    Shared<PhysicsWorld>().Remove(id);
    velocity = angularVelocity = Vector3(0);
    wantedPosition.reset();
    wantedRotation.reset();
}

void Rigidbody::FollowTransform() {
    const Transform& transform = GetTransform();
    // An exact comparison works here because `shown` was read back from the transform itself, so
    // an untouched one gives equal values.
    if (transform.Position() != shown.position) {
        pose.position = previous.position = transform.Position();
    }
    if (transform.Rotation() != shown.rotation) {
        pose.rotation = previous.rotation = transform.Rotation();
    }
    // Local values are compared, so a parent that moves carries the body along but leaves its
    // request standing.
    if (Differs(transform.LocalPosition(), shownLocal.position)) {
        wantedPosition.reset();
    }
    if (Differs(transform.LocalRotation(), shownLocal.rotation)) {
        wantedRotation.reset();
    }
    RememberTransform();
}

void Rigidbody::Show(const Pose& wanted) {
    if (wanted.position != shown.position) {
        GetTransform().SetPosition(wanted.position);
    }
    if (wanted.rotation != shown.rotation) {
        GetTransform().SetRotation(wanted.rotation);
    }
    RememberTransform();
}

void Rigidbody::RememberTransform() {
    const Transform& transform = GetTransform();
    shown = {transform.Position(), transform.Rotation()};
    shownLocal = {transform.LocalPosition(), transform.LocalRotation()};
}

void Rigidbody::BeginStep() {
    FollowTransform();
    previous = pose;
    // The exchange empties the request, so that it holds for one step only.
    pose.position = std::exchange(wantedPosition, {}).value_or(pose.position);
    pose.rotation = std::exchange(wantedRotation, {}).value_or(pose.rotation);
    // The colliders are placed from the transforms before the simulation runs, so these must show
    // the new pose by then.
    Show(pose);
    if (isKinematic) {
        velocity = angularVelocity = Vector3(0);
    }
}

// Take a child body at rest whose parent has just moved. Against the old copy its pose would look
// unchanged, Show would write nothing, and the child would stay where the parent dragged it.
void Rigidbody::EndStep(const Pose& reached) {
    // A parent that is a body too may have moved already.
    RememberTransform();
    pose = reached;
    Show(pose);
}

}  // namespace engine
