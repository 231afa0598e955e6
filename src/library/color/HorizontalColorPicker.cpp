#include "library/color/HorizontalColorPicker.h"

#include "engine/core/SceneObject.h"

using namespace engine;

namespace Tolva::Packages {

void HorizontalColorPicker::UpdateBarColor() {
    if (barGradient && barSlider) {
        barColor = barGradient->Evaluate(barSlider->Value());
    }
}

void HorizontalColorPicker::UpdateSliderHandleColor() {
    if (handle) {
        handle->color = barColor;
    }
}

void HorizontalColorPicker::OnStart() { barSlider = GetComponent<Slider>(); }

void HorizontalColorPicker::OnUpdate() {
    UpdateBarColor();
    UpdateSliderHandleColor();
}

}  // namespace Tolva::Packages
