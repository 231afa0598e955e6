/*
 * Each frame samples the gradient at the slider's value and tints the handle with the result. The
 * bar colour is updated first, so that the handle shows this frame's colour and not the last
 * one's.
 */
#include "library/color/HorizontalColorPicker.h"

#include "engine/core/SceneObject.h"

using namespace engine;

namespace Tolva::Packages {

void HorizontalColorPicker::UpdateBarColor() {
    if (_barGradient && _barSlider) {
        _barColor = _barGradient->Evaluate(_barSlider->Value());
    }
}

void HorizontalColorPicker::UpdateSliderHandleColor() {
    if (_handle) {
        _handle->color = _barColor;
    }
}

void HorizontalColorPicker::OnStart() {
    _barSlider = GetComponent<Slider>();
}

void HorizontalColorPicker::OnUpdate() {
    UpdateBarColor();
    UpdateSliderHandleColor();
}

}  // namespace Tolva::Packages
