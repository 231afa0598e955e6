// Each caster's shadow is that of the ellipsoid inside its bounds: one soft quad on the ground, and one draw call for
// all of them. That is exact for balls and close enough for toys, at a tiny share of a shadow map's cost.
#pragma once

#include <vector>

#include "engine/graphics/Bounds.h"
#include "engine/math/Color.h"

namespace engine {

class DrawList;

class ShadowPlan {
public:
    void Clear();
    // Only the widest ground counts.
    void AddGround(float height, float width, Color shadowColor);
    void AddCaster(const Bounds& local, const Matrix4& toWorld, float opacity);

    // Adds nothing without a ground, or unless the light travels downward.
    void Cast(Vector3 lightDirection, DrawList& list) const;

private:
    struct Caster {
        Vector3 center;
        glm::mat3 halfAxes;
        float opacity;
    };

    std::vector<Caster> casters;
    float groundHeight = 0;
    float groundWidth = 0;
    Color color;
};

}  // namespace engine
