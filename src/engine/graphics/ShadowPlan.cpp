#include "engine/graphics/ShadowPlan.h"

#include "engine/core/Shared.h"
#include "engine/graphics/Motif.h"

namespace engine {
namespace {

// The motif fades out well inside its quad.
constexpr float kPenumbra = 1.35f;
// For each of its own radii that a caster rises, its shadow widens by this share and fades to match.
constexpr float kSpreadWithHeight = 0.09f;

}  // namespace

void ShadowPlan::Clear() {
    casters.clear();
    groundWidth = 0;
}

void ShadowPlan::AddGround(float height, float width, Color shadowColor) {
    if (width > groundWidth) {
        groundHeight = height;
        groundWidth = width;
        color = shadowColor;
    }
}

void ShadowPlan::AddCaster(const Bounds& local, const Matrix4& toWorld, float opacity) {
    const Vector3 half = local.Size() * 0.5f;
    casters.push_back({toWorld * Vector4(local.Center(), 1),
                       {toWorld[0] * half.x, toWorld[1] * half.y, toWorld[2] * half.z},
                       opacity});
}

void ShadowPlan::Cast(Vector3 lightDirection, DrawList& list) const {
    if (groundWidth <= 0 || lightDirection.y >= 0) {
        return;
    }
    const MotifSheet& motifs = Shared<MotifSheet>();
    const Vector3 slide = lightDirection / -lightDirection.y;
    for (const Caster& caster : casters) {
        // The flattened ellipsoid is an ellipse; these are its second moments.
        float xx = 0;
        float xz = 0;
        float zz = 0;
        for (int i = 0; i < 3; ++i) {
            const Vector3 axis = caster.halfAxes[i] + slide * caster.halfAxes[i].y;
            xx += axis.x * axis.x;
            xz += axis.x * axis.z;
            zz += axis.z * axis.z;
        }
        const float height = caster.center.y - groundHeight;
        if (height < 0 || xx <= 0) {
            continue;
        }
        const float spread = 1 + kSpreadWithHeight * height / std::sqrt((xx + zz) / 2);
        const Vector3 across = Vector3(xx, 0, xz) / std::sqrt(xx);
        const Vector3 along = kForward * std::sqrt(std::max(zz - across.z * across.z, 0.0f));
        motifs.AddQuad(list, Motif::Shadow, caster.center + slide * height, across * kPenumbra * spread,
                       along * kPenumbra * spread, color.WithAlpha(color.a * caster.opacity / (spread * spread)));
    }
}

}  // namespace engine
