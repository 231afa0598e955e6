#include "library/motion/Steering.h"

#include "engine/math/Motion.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace Tolva::Packages {

Steering::Steering(SceneObject& object) : transform(object.GetTransform()), rb(object.GetComponent<Rigidbody>()) {}

void Steering::MoveToward(Vector3 goal, float share) const {
    const auto from = [=](Vector3 current) { return share >= 1 ? goal : Lerp(current, goal, share); };
    if (rb) {
        rb->MovePosition(from(rb->Position()));
    } else {
        transform->SetPosition(from(transform->Position()));
    }
}

void Steering::TurnToward(Quaternion goal, float share) const {
    if (rb) {
        rb->MoveRotation(LerpRotation(rb->Rotation(), goal, share));
    } else {
        transform->SetRotation(LerpRotation(transform->Rotation(), goal, share));
    }
}

}  // namespace Tolva::Packages
