// All the enabled canvases together: what the frame calls, and what a test may ask about the screen.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class DrawList;
class SceneObject;

struct ReachableControl {
    SceneObject* object = nullptr;
    // A press at this pixel goes to the control.
    Vector2 point{0};
    bool interactable = true;
};

namespace Canvases {

// Fits the canvases to the screen and hands this frame's touches to the controls. Call it once input has been read.
void DispatchPointers();
// Replaces the list's content with the canvases of that display. Frames may go undrawn at no risk.
void Draw(DrawList& list, int display);

// The object whose controls a press at this pixel would go to; none where there is no control or it is covered.
SceneObject* ControlAt(Vector2 pixel);
// Every control of which some part is on screen and not covered, in drawing order.
std::vector<ReachableControl> ReachableControls();
// The texts that are shown on display 0, dimmed ones too, without markup and in drawing order.
std::vector<std::string> VisibleTexts();

}  // namespace Canvases
}  // namespace engine
