#pragma once

#include "engine/physics/Physics.h"

namespace Tolva::Extensions::ColliderExtentions {

// Where the line from `from` to the collider's object meets its surface; the object's position when it does not.
inline engine::Vector3 GetClosestPoint(const engine::Collider& collider, engine::Vector3 from) {
    const engine::Vector3 position = collider.GetTransform().Position();
    for (const engine::CastHit& hit :
         engine::Physics::RaycastAll(from, position - from, glm::distance(from, position))) {
        if (hit.collider.Get() == &collider) {
            return hit.point;
        }
    }
    return position;
}

}  // namespace Tolva::Extensions::ColliderExtentions
