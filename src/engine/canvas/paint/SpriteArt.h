// What stands behind a sprite.
#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/canvas/paint/Atlas.h"

namespace engine {

class Sprite::Art {
public:
    virtual ~Art() = default;

    virtual void Paint(Painter& painter, const Rect& area, Color color) const = 0;
    virtual bool IsColored() const { return true; }
    virtual const Texture* OwnTexture() const { return nullptr; }
};

// A shape's field covers this much more than the shape's own square, which leaves room for a smooth edge.
inline constexpr float kShapeFieldScale = 1.2f;

const AtlasRegion& ShapeField(const std::string& name, const std::function<float(Vector2)>& distance);
// Thicknesses that differ very little share one field. 1 gives a disc.
const AtlasRegion& RingField(float thickness);

}  // namespace engine
