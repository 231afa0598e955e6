// A colour wheel. While a finger is down on it the cursor follows that finger, but never leaves the rim.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/PointerTarget.h"
#include "library/color/IColorPicker.h"

namespace Tolva::Packages {

enum class CircularColorPickerMode {
    // The hue comes from the cursor's angle and the saturation from its distance to the centre.
    ColorFromPosition,
    // The wheel's image must show a sprite made from a texture.
    ColorFromTexture
};

class CircularColorPicker : public engine::PointerTarget, public IColorPicker {
public:
    // A child anchored at the wheel's centre.
    engine::Ref<engine::RectTransform> _cursor;
    // A preview, tinted with the current colour.
    engine::Ref<engine::Image> _colorPicked;
    CircularColorPickerMode mode = CircularColorPickerMode::ColorFromPosition;

    // The wheel's colour at a point, with the rim at a distance of 1.
    static engine::Color ColorAt(engine::Vector2 point);

    engine::Color GetPickedColor() const override { return pickedColor; }

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { _pointerDown = false; }
    void OnPointerDown(const engine::PointerEvent& /*event*/) override { _pointerDown = true; }
    void OnPointerUp(const engine::PointerEvent& /*event*/) override { _pointerDown = false; }
    // A list around the wheel must not scroll away under the finger.
    bool TakesDrags() const override { return true; }

private:
    // True when the finger is inside the wheel.
    bool PlaceCursor();
    void CalculateColorFromPosition();
    void CalculateColorFromTexture();

    bool _pointerDown = false;
    float _radius = 0;
    engine::Ref<engine::Image> pickerImage;
    engine::Color pickedColor = engine::kTransparent;
};

}  // namespace Tolva::Packages
