// A stick for the thumb. It springs up wherever its rectangle is pressed, and returns to its place on release.
#pragma once

#include <optional>

#include "engine/canvas/PointerTarget.h"

namespace engine {

class Joystick final : public PointerTarget {
public:
    // A child that marks the centre, and a child of that which follows the finger.
    Ref<Transform> base;
    Ref<Transform> knob;
    // How far the finger goes for a full deflection, in layout units.
    float reach = 120;
    // A smaller share of the reach reads as none.
    float deadZone = 0.1f;

    // To the right and upward. Together they are never longer than 1.
    float Horizontal() const { return deflection.x; }
    float Vertical() const { return deflection.y; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { Release(); }
    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnDisable() override { Release(); }

private:
    void Release();

    Vector2 deflection{0};
    // Where the base rests; known while it is held.
    std::optional<Vector3> home;
};

}  // namespace engine
