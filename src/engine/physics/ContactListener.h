// A second base for components that want to know what touches their object. A running one hears of the colliders on
// its own object, and of all the parts of a Rigidbody on it. The calls come at the end of each physics step.
// A contact that ends because a collider was disabled or destroyed ends without an exit.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class ContactListener {
public:
    virtual ~ContactListener() = default;

    // Both sides hear of an overlap with a trigger, provided that one of them belongs to a body.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    // In each later step of the overlap.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // Two solid colliders have met, and at least one belongs to a body that is not kinematic.
    virtual void OnCollisionEnter(Collider& /*other*/) {}
};

}  // namespace engine
