// Steers an object through its body when it has one, so that the move is made in the next physics step, and through
// its transform otherwise. A share of 1 or more is the whole way, and a share of 0 or less is none of it.
#pragma once

#include "engine/core/SceneObject.h"

namespace engine {
class Rigidbody;
}

namespace Tolva::Packages {

class Steering {
public:
    Steering() = default;
    explicit Steering(engine::SceneObject& object);

    void MoveToward(engine::Vector3 goal, float share) const;
    void TurnToward(engine::Quaternion goal, float share) const;

private:
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::Rigidbody> rb;
};

}  // namespace Tolva::Packages
