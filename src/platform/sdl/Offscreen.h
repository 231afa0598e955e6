#pragma once

#include <memory>

#include "platform/gl/GlRenderer.h"

namespace platform {

class GlWindow;

// The real renderer with no window and no desktop, for screenshots, tests and measurements. Only one may exist at a
// time. Throws std::runtime_error, with one clear line, when there is no OpenGL.
class Offscreen {
public:
    Offscreen();
    ~Offscreen();

    GlRenderer& Renderer() { return renderer; }

private:
    std::unique_ptr<GlWindow> window;
    GlRenderer renderer;
};

}  // namespace platform
