/*
 * Sets an item's body and collider for lying loose, bouncing, being carried or being switched off.
 * Each state passes through SetFalling, which keeps gravity and kinematic opposite and clears the
 * collider's material.
 */
#include "stackkit/stacks/CollectablePhysicsController.h"

#include "engine/physics/Rigidbody.h"

using namespace engine;

void CollectablePhysicsController::NormalPhysics() const {
    SetFalling(true);
    col->SetEnabled(true);
}

void CollectablePhysicsController::BouncingPhysics() const {
    // Has to come first, because it clears the material that the next line sets.
    NormalPhysics();
    col->material = BouncingMaterial;
}

void CollectablePhysicsController::DisablePhysics() const {
    SetFalling(false);
    col->SetEnabled(false);
}

void CollectablePhysicsController::CollectedPhysics() const {
    SetFalling(false);
    col->SetEnabled(true);
    // This layer stays until ResetPhysics, as NormalPhysics does not restore it.
    GetObject().layer = CollectedLayer.LayerIndex();
}

void CollectablePhysicsController::ResetPhysics() const {
    NormalPhysics();
    GetObject().layer = Layer.LayerIndex();
}

void CollectablePhysicsController::OnCreate() {
    rb = GetComponent<Rigidbody>();
    col = GetComponent<Collider>();
}

void CollectablePhysicsController::SetFalling(bool falling) const {
    rb->useGravity = falling;
    rb->isKinematic = !falling;
    col->material.reset();
}
