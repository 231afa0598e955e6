/*
 * Makes the off-screen window first and destroys it last, because the renderer needs its context
 * for its whole life.
 */
#include "platform/sdl/Offscreen.h"

#include "engine/core/Assets.h"
#include "platform/sdl/GlWindow.h"

namespace platform {

Offscreen::Offscreen()
    : window(std::make_unique<GlWindow>(GlWindow::Place::Offscreen)), renderer(engine::AssetFolder() / "shaders") {}

Offscreen::~Offscreen() = default;

}  // namespace platform
