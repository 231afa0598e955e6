// Elements that act on a whole branch of a canvas.
#pragma once

#include "engine/canvas/CanvasElement.h"

namespace engine {

// Fades the branch as one, or lets touches through it.
class CanvasGroup final : public CanvasElement {
public:
    float alpha = 1;
    bool takesPointer = true;

    void Restyle(Appearance& appearance) const override {
        appearance.tint.a *= alpha;
        appearance.takesPointer = appearance.takesPointer && takesPointer;
    }
};

// Nothing in the branch is seen or touched outside this rectangle. An image that lies wholly outside it is skipped
// with all its children, so long lists are cheap.
class Mask final : public CanvasElement {
public:
    void Restyle(Appearance& appearance) const override {
        appearance.clip = appearance.clip.Intersection(GetRect().ScreenRect());
    }
};

// Meshes and particles under a canvas are drawn at their place in its order, seen straight on; a unit of a model is a
// layout unit. This draws all those below its object together, which is cheaper and lets them hide one another.
class CanvasModel final : public CanvasElement {};

}  // namespace engine
