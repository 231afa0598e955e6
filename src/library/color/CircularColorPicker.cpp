/*
 * Turns a cursor on a wheel into a colour on every update. While the pointer is down, the cursor
 * is placed first and the colour is then read from its position or from the image's texture, so
 * both modes follow the same cursor. The preview is tinted last.
 */
#include "library/color/CircularColorPicker.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Texture.h"
#include "engine/input/Input.h"
#include "engine/math/Hsv.h"

using namespace engine;

namespace Tolva::Packages {

Color CircularColorPicker::ColorAt(Vector2 point) {
    // `atan2` gives -0.5 to 0.5 of a turn; `fract` moves the negative half up, so straight down,
    // -0.25, becomes 0.75.
    const float hue = glm::fract(std::atan2(point.y, point.x) / (2 * kPi));
    return Hsv{hue, Clamp01(glm::length(point)), 1}.ToColor();
}

void CircularColorPicker::OnCreate() {
    // Read once, so a later resize does not change it.
    _radius = GetRect().Size().x / 2;
    pickerImage = GetComponent<Image>();
}

void CircularColorPicker::OnUpdate() {
    if (mode == CircularColorPickerMode::ColorFromPosition) {
        CalculateColorFromPosition();
    } else {
        CalculateColorFromTexture();
    }
    _colorPicked->color = pickedColor;
}

bool CircularColorPicker::PlaceCursor() {
    const Vector2 point = GetRect().ScreenToLocal(Input::PointerPosition());
    const bool inside = glm::length(point) <= _radius;
    _cursor->SetAnchoredPosition(inside ? point : Normalized(point) * _radius);
    return inside;
}

void CircularColorPicker::CalculateColorFromPosition() {
    if (_pointerDown && PlaceCursor()) {
        Log::Info("touched");
    }
    pickedColor = ColorAt(_cursor->AnchoredPosition() / _radius);
}

void CircularColorPicker::CalculateColorFromTexture() {
    if (_pointerDown) {
        PlaceCursor();
    }
    const Texture* texture = pickerImage->sprite.GetTexture();
    if (!texture) {
        throw std::logic_error("The colour wheel's image has no texture to read");
    }
    // Moves the origin from centre to corner: the left edge is -0.5 + 0.5 = 0. Outside the square
    // the last colour stays.
    const Vector2 uv = _cursor->AnchoredPosition() / GetRect().Size() + 0.5f;
    if (Rect{Vector2(0), Vector2(1)}.Contains(uv)) {
        pickedColor = texture->Sample(uv);
    }
}

}  // namespace Tolva::Packages
