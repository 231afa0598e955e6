// While enabled, a band of light sweeps now and then across the image on its object. Add it after the image.
#pragma once

#include "engine/canvas/CanvasElement.h"

namespace engine {

class ShineEffect final : public CanvasElement {
public:
    float period = 2.4f;
    float sweepTime = 0.7f;
    float strength = 0.4f;

    void Paint(Painter& painter) override;
};

}  // namespace engine
