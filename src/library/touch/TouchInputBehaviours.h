// The ways to read a frame's touches.
#pragma once

#include <span>

#include "engine/input/Touch.h"
#include "library/touch/TouchInput.h"

namespace Tolva::Packages {

class ITouchInputBehaviour {
public:
    virtual ~ITouchInputBehaviour() = default;
    virtual void ReadInput(std::span<const engine::Touch> touches, TouchInput& input) = 0;
};

// Reports how far the first finger moved in this frame, as a share of the main camera's view.
class DragModeBehaviour final : public ITouchInputBehaviour {
public:
    void ReadInput(std::span<const engine::Touch> touches, TouchInput& input) override;

private:
    void Measure(engine::Vector3 position, const TouchInput& input);

    engine::Vector3 draggingValue{0};
    engine::Vector3 _previousDraggingValue{0};
};

// Keeps the input as it is.
class HoldModeBehaviour final : public ITouchInputBehaviour {
public:
    void ReadInput(std::span<const engine::Touch> /*touches*/, TouchInput& /*input*/) override {}
};

// Reports -1 for the screen's left half or 1 for its right half, in the one frame in which touching begins.
class TapModeBehaviour final : public ITouchInputBehaviour {
public:
    void ReadInput(std::span<const engine::Touch> touches, TouchInput& input) override;
};

}  // namespace Tolva::Packages
