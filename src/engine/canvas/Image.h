// Shows a sprite in its rectangle, whole or in part.
#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Sprite.h"

namespace engine {

// From the left, or clockwise from twelve o'clock.
enum class FillMethod { Horizontal, Radial };

class Image final : public Graphic {
public:
    Sprite sprite;
    // When set, shown instead while the control that the image is part of is not interactable.
    Sprite disabledSprite;
    FillMethod fillMethod = FillMethod::Horizontal;
    // The share that is shown; values outside 0..1 count as the nearer end.
    float fillAmount = 1;

    void Paint(Painter& painter) override;
};

}  // namespace engine
