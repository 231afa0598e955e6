/*
 * Turns local position, rotation and scale into world values through the chain of parents. Setters
 * only mark caches as out of date, here and below; the matrix and the position are worked out
 * again when read. Rotation and world scale are not cached and walk up to the root on each call.
 * World setters convert into the parent's frame and then use the local setters.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

namespace engine {

Ref<Transform> Transform::Parent() const {
    const Ref<SceneObject> above = object.Parent();
    return above ? &above->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(Vector3 position) {
    localPosition = position;
    MarkStale();
}

// A turn or a scale moves what lies below, though not the object itself.
void Transform::SetLocalRotation(Quaternion rotation) {
    localRotation = rotation;
    MarkStale(Moved::OnlyBelow);
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale = scale;
    MarkStale(Moved::OnlyBelow);
}

Vector3 Transform::FindPosition() const {
    // Not cached: a parent that stays stale would not pass on its next change.
    if (parent && parent->stale && localPosition == Vector3(0)) {
        return parent->Position();
    }
    // TransformPoint brings the parent's matrix up to date, so the parent is no longer stale and
    // its next change will reach this cached position.
    worldPosition = parent ? parent->TransformPoint(localPosition) : localPosition;
    positionKnown = true;
    return worldPosition;
}

Quaternion Transform::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vector3 Transform::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is the parent's times the local one, so the parent's is undone on the left.
    // The conjugate is an inverse only at unit length, hence the normalizing.
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

void Transform::LookAt(Vector3 point, Vector3 up) {
    if (!NearlyEqual(point, Position())) {
        SetRotation(LookRotation(point - Position(), up));
    }
}

void Transform::Rotate(Vector3 degrees) {
    // Multiplied on the right, the turn is about the object's own axes; Turn multiplies on the
    // left, for axes of the parent.
    SetLocalRotation(glm::normalize(localRotation * FromEuler(degrees)));
}

// The same turn in the parent's frame, which saves walking up the hierarchy twice as SetRotation would.
void Transform::Turn(float radians, Vector3 worldAxis) {
    const Vector3 axis = parent ? glm::conjugate(parent->Rotation()) * worldAxis : worldAxis;
    SetLocalRotation(glm::normalize(glm::angleAxis(radians, glm::normalize(axis)) * localRotation));
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return WorldMatrix() * Vector4(local, 1);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    // Undoes Recompute's steps in reverse: position, rotation, scale. For an unrotated root at x =
    // 1 with scale 2, world x = 5 becomes 4 and then 2.
    return Unscale(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

std::string Transform::Describe() const {
    return object.Describe();
}

void Transform::MarkStale(Moved moved) {
    // Done before the early return, because a position can be cached while this matrix is still
    // stale.
    positionKnown = positionKnown && moved == Moved::OnlyBelow;
    // Everything below a stale transform is stale already.
    if (stale) {
        return;
    }
    stale = true;
    for (SceneObject* child : object.Children()) {
        // A child's own position does change, so it gets the default, Moved::Itself, whatever was
        // passed here.
        child->GetTransform().MarkStale();
    }
}

void Transform::Recompute() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    const Matrix4 local{Vector4(axes[0] * localScale.x, 0), Vector4(axes[1] * localScale.y, 0),
                        Vector4(axes[2] * localScale.z, 0), Vector4(localPosition, 1)};
    // Asking the parent for its matrix refreshes it first, which keeps the rule that nothing below
    // a stale transform is fresh.
    worldMatrix = parent ? parent->WorldMatrix() * local : local;
    stale = false;
}

}  // namespace engine
