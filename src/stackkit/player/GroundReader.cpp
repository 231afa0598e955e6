/*
 * Casts down from above a point. A single sphere decides whether the point may be entered and
 * records the layer found there, while four rays around it settle the standing position.
 */
#include "stackkit/player/GroundReader.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

constexpr float kFootRadius = 0.25f;

}  // namespace

bool GroundReader::CanMove(Vector3 position) {
    const auto hit = Physics::SphereCast(position + kUp * offsetY, kFootRadius, -kUp, raycastDistance, GoundLayers);
    if (!hit) {
        // With no ground below, the recorded layer stays as it was.
        return false;
    }
    const int layer = hit->collider->GetObject().layer;
    const Ref<Rigidbody> body = hit->collider->AttachedBody();
    // The recorded layer is that of the attached body if there is one, but walking is judged by
    // the collider's own layer.
    UpdateCurrentLayer(body ? body->GetObject().layer : layer);
    return Includes(WalkableGround, layer);
}

Vector3 GroundReader::PositionOnGround(Vector3 position) const {
    const Transform& own = GetTransform();
    Vector3 sum(0);
    float hits = 0;
    for (const Vector3 side : {-own.Right(), own.Right(), own.Forward(), -own.Forward()}) {
        const Vector3 origin = position + side * offsetXZ + own.Up() * offsetY;
        // Rays that miss are left out of the mean: three hits at heights 0, 0 and 0.3 give 0.1.
        if (const auto hit = Physics::Raycast(origin, -own.Up(), raycastDistance, GoundLayers)) {
            sum += hit->point;
            ++hits;
        }
    }
    return hits > 0 ? sum / hits : position;
}

void GroundReader::UpdateCurrentLayer(int index) {
    if (index != currentLayer.LayerIndex()) {
        // Set before the signal, because listeners read the new layer from `currentLayer`.
        currentLayer.Set(index);
        GroundLayerChanged();
    }
}
