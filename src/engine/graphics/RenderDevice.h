// What the engine asks of whatever puts pixels on a display.
#pragma once

#include "engine/graphics/Texture.h"

namespace engine {

struct Picture;

struct RenderStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // Replaces everything on the display. Nothing in the picture is needed after the call.
    virtual void Draw(const Picture& picture) = 0;
    // What the last Draw produced.
    virtual Texture ReadPixels() = 0;
    // What the last Draw cost.
    virtual RenderStatistics Statistics() const = 0;
};

}  // namespace engine
