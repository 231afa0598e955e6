// The base of every component that a canvas shows or that changes how it shows things.
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/math/Color.h"

namespace engine {

class Painter;

// What an object passes down to its children while a canvas is drawn or searched.
struct Appearance {
    Color tint = kWhite;
    // In pixels.
    Rect clip{Vector2(-1e6f), Vector2(1e6f)};
    bool takesPointer = true;
    // Set inside a control that is not interactable.
    bool disabled = false;

    // Motion that is only seen: no Transform holds it, so it never fights a tween or moves a touch target.
    // Screen points are multiplied by `zoom`, then `shift` is added; `fade` multiplies the tint's alpha.
    float zoom = 1;
    Vector2 shift{0};
    float fade = 1;

    void ZoomAround(Vector2 pixel, float factor) {
        shift += pixel * (zoom * (1 - factor));
        zoom *= factor;
    }
};

class CanvasElement : public Component {
public:
    RectTransform& GetRect() const { return *rect; }

    // Holds for the object and everything below it.
    virtual void Restyle(Appearance& /*appearance*/) const {}
    // An object's elements paint in the order they were added, and before its children.
    virtual void Paint(Painter& /*painter*/) {}
    // Whether a touch inside the rectangle ends here.
    virtual bool StopsPointer(Vector2 /*localPoint*/) const { return false; }

    void OnAttach() override { rect = &RectTransform::Of(GetObject()); }

private:
    Ref<RectTransform> rect;
};

// An element with a colour.
class Graphic : public CanvasElement {
public:
    Color color = kWhite;
    // Keeps touches from what lies behind. Controls do so by themselves.
    bool blocksPointer = false;

    bool StopsPointer(Vector2 localPoint) const override {
        return blocksPointer && GetRect().LocalRect().Contains(localPoint);
    }
};

}  // namespace engine
