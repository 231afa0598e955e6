// Turns the value of the slider on the same object into a colour along a gradient.
#pragma once

#include <optional>

#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/graphics/Gradient.h"
#include "library/color/IColorPicker.h"

namespace Tolva::Packages {

class HorizontalColorPicker : public engine::Component, public IColorPicker {
public:
    // Without one the colour stays as it is.
    std::optional<engine::Gradient> _barGradient;
    // Optional; tinted with the current colour.
    engine::Ref<engine::Image> _handle;

    engine::Color GetPickedColor() const override { return _barColor; }
    void UpdateBarColor();
    void UpdateSliderHandleColor();

    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::Slider> _barSlider;
    engine::Color _barColor = engine::kTransparent;
};

}  // namespace Tolva::Packages
