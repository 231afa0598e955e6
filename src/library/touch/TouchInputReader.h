// Hands each frame's touches to the behaviour of its mode. What runs earlier in a frame sees the last frame's input.
#pragma once

#include <memory>

#include "library/touch/TouchInputBehaviours.h"
#include "template/Singleton.h"

namespace Tolva::Packages {

class TouchInputReader : public Singleton<TouchInputReader> {
public:
    enum class TouchInputMode { Drag, Hold, Tap };

    bool ReadOnUpdate = false;
    // Starts afresh whenever the reader is enabled.
    TouchInput input;

    TouchInputMode Mode() const { return _mode; }
    void SetMode(TouchInputMode newMode);
    // Lasts until the reader is next enabled, and leaves `Mode` as it is.
    void SetInputBehaviourMode(TouchInputMode newMode) { currentInputBehaviour = GetBehaviour(newMode); }
    static std::unique_ptr<ITouchInputBehaviour> GetBehaviour(TouchInputMode mode);

    void OnEnable() override;
    void OnUpdate() override;

private:
    TouchInputMode _mode = TouchInputMode::Drag;
    std::unique_ptr<ITouchInputBehaviour> currentInputBehaviour;
};

}  // namespace Tolva::Packages
