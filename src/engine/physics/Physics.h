// Casts into the colliders as they stand now, triggers included, and the physics step.
// A cast ignores a collider that it starts inside. Until a collider or a body is enabled, nothing here costs anything.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"

namespace engine {

struct CastHit {
    Ref<Collider> collider;
    // On the collider's surface.
    Vector3 point{0};
    Vector3 normal{0};
    // How far the ray, or the sphere's centre, has come.
    float distance = 0;
};

namespace Physics {

inline constexpr Vector3 kGravity{0, -9.81f, 0};
inline constexpr float kEndless = std::numeric_limits<float>::infinity();

// `direction` may have any length; zero hits nothing.
std::optional<CastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = kEndless,
                               LayerMask layers = kAllLayers);
// One hit for each collider, nearest first.
std::vector<CastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kEndless,
                                LayerMask layers = kAllLayers);
std::optional<CastHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance = kEndless,
                                  LayerMask layers = kAllLayers);

// Moves the bodies by one fixed step, and then reports the contacts.
void Step();

}  // namespace Physics
}  // namespace engine
