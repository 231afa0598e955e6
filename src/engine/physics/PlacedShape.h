// An enabled collider's shape and place in the world, as of the last Refresh.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/physics/Physics.h"

namespace engine {

// Tells one time enabled of a collider or a body from every other.
using PhysicsId = std::uint64_t;

// A sphere on its way along a line. A ray has no radius.
struct Sweep {
    Vector3 origin{0};
    // Of unit length.
    Vector3 direction = kForward;
    float length = 0;
    float radius = 0;
};

class PlacedShape {
public:
    explicit PlacedShape(Collider& collider) : collider(collider) {}

    // As of the beginning of the step. None for scenery.
    Ref<Rigidbody> body;

    Collider& GetCollider() const { return *collider; }
    int Layer() const { return collider->GetObject().layer; }
    // Another shape whenever the collider's size has changed.
    const std::shared_ptr<btConvexShape>& Shape() const { return shape; }
    const btTransform& Place() const { return place; }

    void Refresh();
    bool Overlaps(const PlacedShape& other) const;
    std::optional<CastHit> HitBy(const Sweep& sweep) const;

private:
    Ref<Collider> collider;
    ColliderGeometry geometry;
    std::shared_ptr<btConvexShape> shape;
    btTransform place = btTransform::getIdentity();
    btVector3 lowest{0, 0, 0};
    btVector3 highest{0, 0, 0};
};

}  // namespace engine
