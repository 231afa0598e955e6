/*
 * Keeps a collider in the shared physics world while it is enabled, and describes its shape by
 * full, scaled sizes. The id from OnEnable is what OnDisable removes it by.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Shared.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Ref<Rigidbody> Collider::AttachedBody() const {
    const Ref<Rigidbody> body = GetObject().GetComponentInParent<Rigidbody>();
    return body && body->IsRunning() ? body : nullptr;
}

void Collider::OnEnable() {
    id = Shared<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    Shared<PhysicsWorld>().Remove(id);
}

ColliderGeometry BoxCollider::Geometry() const {
    return {ColliderGeometry::Form::Box, size * Scale()};
}

ColliderGeometry SphereCollider::Geometry() const {
    const Vector3 scale = Scale();
    // A sphere stays round, so the largest scale counts: radius 0.5 at scale (1, 2, 1) is 2
    // across.
    return {ColliderGeometry::Form::Sphere, Vector3(2 * radius * std::max({scale.x, scale.y, scale.z}))};
}

ColliderGeometry CapsuleCollider::Geometry() const {
    const Vector3 scale = Scale();
    const float width = 2 * radius * std::max(scale.x, scale.z);
    // The height is held to at least the width, at which the capsule is a sphere.
    return {ColliderGeometry::Form::Capsule, {width, std::max(height * scale.y, width), width}};
}

}  // namespace engine
