// Turns the scene into a picture for one display. It only reads the scene, so frames may go undrawn at no risk.
#pragma once

namespace engine {

class DrawList;
class RenderDevice;

namespace Graphics {

// Draws the cameras of `display`, lowest depth first, and then `canvas` over them. The size is in pixels.
void Draw(RenderDevice& device, int display, int width, int height, const DrawList& canvas);

// One more than the highest display that an enabled camera aims at; at least 1.
int DisplaysInUse();

}  // namespace Graphics
}  // namespace engine
