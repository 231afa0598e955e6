/*
 * Pointer events only note the kind of press and its time. Restyle works out the depth from these
 * whenever the canvas is flattened, so the button needs no update of its own.
 */
#include "engine/canvas/Button.h"

#include <cmath>

#include "engine/canvas/AnyButton.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// How deep a button lies, as a share of a full press, some seconds after the finger came or went.
float Sinking(float seconds) {
    constexpr float kSinkTime = 0.05f;
    return Clamp01(seconds / kSinkTime);
}

float Rebounding(float seconds) {
    constexpr float kReboundTime = 0.32f;
    const float t = Clamp01(seconds / kReboundTime);
    // A fading swing that starts at 1 and ends at 0. At t = 0.4 it is 0.36 * cos(pi) = -0.36, so
    // the button briefly grows past its normal size.
    return (1 - t) * (1 - t) * std::cos(t * 2.5f * kPi);
}

}  // namespace

void Button::Restyle(Appearance& appearance) const {
    if (!interactable) {
        appearance.tint = appearance.tint * disabledTint;
        appearance.disabled = true;
    }
    if (press != Press::None) {
        const auto seconds = static_cast<float>(Time::Realtime() - pressChangedAt);
        const float depth = press == Press::Held ? Sinking(seconds) : Rebounding(seconds);
        // Unclamped to let that negative depth through: with a pressed scale of 0.93, a depth of
        // -0.36 gives about 1.025.
        appearance.ZoomAround(GetRect().ScreenRect().Center(), LerpUnclamped(1.0f, pressedScale, depth));
    }
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    press = Press::Held;
    pressChangedAt = Time::Realtime();
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    press = Press::Released;
    pressChangedAt = Time::Realtime();
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    Shared<AnyButton>().Clicked();
    Clicked();
}

void Button::OnDisable() {
    // Otherwise a button disabled while held would still look pressed when enabled again.
    press = Press::None;
}

}  // namespace engine
