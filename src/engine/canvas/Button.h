// A control that is clicked. It sinks under the finger and springs back, without touching its Transform.
#pragma once

#include "engine/canvas/PointerTarget.h"
#include "engine/core/Signal.h"

namespace engine {

class Button final : public PointerTarget {
public:
    Signal<> Clicked;
    // Multiplies the colours on and below the button while it is not interactable.
    Color disabledTint = kWhite;
    float pressedScale = 0.93f;

    void Restyle(Appearance& appearance) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDisable() override;

private:
    enum class Press { None, Held, Released };

    Press press = Press::None;
    double pressChangedAt = 0;
};

}  // namespace engine
