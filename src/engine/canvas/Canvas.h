// The root of an interface. It covers the screen, scaled so that the reference size always fits, and draws its
// objects in tree order. Under a canvas, world positions are screen pixels from the bottom left corner.
#pragma once

#include "engine/canvas/RectTransform.h"

namespace engine {

class Canvas final : public Component {
public:
    Vector2 referenceSize{1080, 1920};
    // A higher order is drawn later and touched first.
    int sortOrder = 0;
    // Only canvases on display 0 take touches.
    int targetDisplay = 0;

    // Screen pixels to a layout unit.
    float Scale() const;
    // Follows a change of the screen's size.
    void FitToScreen();

    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 fittedScreen{0};
    float fittedScale = 0;
};

}  // namespace engine
