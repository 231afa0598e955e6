// Knows the enabled canvases, and flattens their trees into the order in which they are drawn.
#pragma once

#include <span>
#include <vector>

#include "engine/canvas/CanvasElement.h"

namespace engine {

class Canvas;
class Transition;

struct ShownElement {
    SceneObject* object = nullptr;
    // None where the object's models are drawn.
    CanvasElement* element = nullptr;
    Appearance appearance;

    // The part of the element's rectangle that is on screen and not masked.
    Rect VisibleRect() const;
};

class CanvasStack {
public:
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    // The branch is drawn, although hidden, for as long as it says that it is leaving.
    void AddLeaving(Transition& transition);

    // Follows the screen's size and forgets the branches that have left.
    void Refresh();

    // Both run from back to front, and hold until the next call or the next change to a canvas.
    std::span<const ShownElement> Active(int display);
    std::span<const ShownElement> ActiveAndLeaving(int display);

private:
    std::span<const ShownElement> Flatten(int display, bool withLeaving);
    void AddBranch(SceneObject& object, Appearance appearance, bool insideModel);

    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<Transition>> leaving;
    std::vector<ShownElement> shown;
};

// The nearest object with controls, from the frontmost element that stops a touch at this pixel upward.
SceneObject* FindControl(std::span<const ShownElement> elements, Vector2 pixel);

}  // namespace engine
