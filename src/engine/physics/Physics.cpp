/*
 * Answers casts by testing a sweep against the world's colliders on the wanted layers, and passes
 * the physics step on to that world. The casts share one loop and differ in what they keep of its
 * hits. The world is looked up and not created, so without one a cast finds nothing and a step
 * does nothing.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Shared.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::Physics {
namespace {

template <class Visitor>
void ForEachHit(const Sweep& sweep, LayerMask layers, Visitor visit) {
    PhysicsWorld* world = FindShared<PhysicsWorld>();
    if (!world || sweep.direction == Vector3(0)) {
        return;
    }
    for (auto& [id, shape] : world->Shapes()) {
        if (Includes(layers, shape.Layer())) {
            // Objects may have moved since the last step, so the shape is placed afresh before it
            // is tested.
            shape.Refresh();
            if (const std::optional<CastHit> hit = shape.HitBy(sweep)) {
                visit(*hit);
            }
        }
    }
}

}  // namespace

std::optional<CastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layers) {
    return SphereCast(origin, 0, direction, maxDistance, layers);
}

std::vector<CastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layers) {
    std::vector<CastHit> hits;
    ForEachHit({origin, Normalized(direction), maxDistance}, layers,
               [&hits](const CastHit& hit) { hits.push_back(hit); });
    std::ranges::stable_sort(hits, {}, &CastHit::distance);
    return hits;
}

std::optional<CastHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                  LayerMask layers) {
    std::optional<CastHit> nearest;
    ForEachHit({origin, Normalized(direction), maxDistance, radius}, layers, [&nearest](const CastHit& hit) {
        // Only a strictly nearer hit replaces the last, so at equal distance the collider enabled
        // first wins.
        if (!nearest || hit.distance < nearest->distance) {
            nearest = hit;
        }
    });
    return nearest;
}

void Step() {
    if (PhysicsWorld* world = FindShared<PhysicsWorld>()) {
        world->Step();
    }
}

}  // namespace engine::Physics
