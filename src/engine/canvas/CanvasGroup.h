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

// Nothing in the branch is seen or touched outside this rectangle. Children wholly outside it cost nearly nothing.
class Mask final : public CanvasElement {
public:
    void Restyle(Appearance& appearance) const override {
        appearance.clip = appearance.clip.Intersection(GetRect().ScreenRect());
    }
};

// Shows the meshes and particles on and below its object at this place in the canvas's order, seen straight on.
// A unit of a model is a layout unit, so a ball of diameter 1 wants a scale of about 100.
class CanvasModel final : public CanvasElement {
public:
    void Paint(Painter& painter) override;
    void OnLateUpdate() override;
};

}  // namespace engine
