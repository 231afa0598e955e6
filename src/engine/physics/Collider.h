// Gives an object a shape for physics. It is part of the nearest Rigidbody on or above its object, and without one it
// is scenery that nothing can push. The shape follows the object's pose and scale; every field may change at any time.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"

namespace engine {

class Rigidbody;

struct PhysicsMaterial {
    // The share of its speed that a body keeps in a bounce. The bouncier of two surfaces decides.
    float bounciness = 0;
    // Two surfaces grip with the mean of theirs.
    float friction = 0.6f;
};

// A shape in world units. The size is that of the upright box around it.
struct ColliderGeometry {
    enum class Form { Box, Sphere, Capsule };

    Form form = Form::Box;
    Vector3 size{0};

    friend bool operator==(const ColliderGeometry&, const ColliderGeometry&) = default;
};

class Collider : public Component {
public:
    Vector3 center{0};
    // A trigger stops nothing, and reports what overlaps it.
    bool isTrigger = false;
    // None is a plain, dull surface. A body with several solid colliders takes that of the first.
    std::optional<PhysicsMaterial> material;

    // None for scenery.
    Ref<Rigidbody> AttachedBody() const;
    virtual ColliderGeometry Geometry() const = 0;

    void OnEnable() final;
    void OnDisable() final;

protected:
    Vector3 Scale() const { return glm::abs(GetTransform().WorldScale()); }

private:
    std::uint64_t id = 0;
};

class BoxCollider final : public Collider {
public:
    Vector3 size{1};

    ColliderGeometry Geometry() const override;
};

// Stays round: it grows with the largest of the object's scales.
class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    ColliderGeometry Geometry() const override;
};

// Stands along its object's y axis.
class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    // With the round ends.
    float height = 2;

    ColliderGeometry Geometry() const override;
};

}  // namespace engine
