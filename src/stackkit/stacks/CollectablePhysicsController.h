// Switches an item's body and collider, which sit on the same object, between lying loose and being carried.
#pragma once

#include <optional>

#include "engine/physics/Collider.h"
#include "stackkit/SingleLayer.h"

class CollectablePhysicsController : public engine::Component {
public:
    SingleLayer Layer;
    SingleLayer CollectedLayer;
    std::optional<engine::PhysicsMaterial> BouncingMaterial;

    void NormalPhysics() const;
    void BouncingPhysics() const;
    void DisablePhysics() const;
    // Only these two change the layer.
    void CollectedPhysics() const;
    void ResetPhysics() const;

    void OnCreate() override;

private:
    void SetFalling(bool falling) const;

    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Collider> col;
};
