/*
 * Holds one behaviour at a time and, while `ReadOnUpdate` is set, lets it write the engine's
 * touches into `input`. Enabling builds the behaviour that the updates rely on.
 */
#include "library/touch/TouchInputReader.h"

#include "engine/input/Input.h"

namespace Tolva::Packages {

void TouchInputReader::SetMode(TouchInputMode newMode) {
    _mode = newMode;
    SetInputBehaviourMode(_mode);
}

std::unique_ptr<ITouchInputBehaviour> TouchInputReader::GetBehaviour(TouchInputMode mode) {
    switch (mode) {
        case TouchInputMode::Tap:
            return std::make_unique<TapModeBehaviour>();
        case TouchInputMode::Hold:
            return std::make_unique<HoldModeBehaviour>();
        default:
            // Drag and any unlisted value end here, so the result is never null.
            return std::make_unique<DragModeBehaviour>();
    }
}

void TouchInputReader::OnEnable() {
    // A drag keeps its state partly in the input and partly in the behaviour, so both are renewed
    // together.
    input = {};
    SetInputBehaviourMode(_mode);
}

void TouchInputReader::OnUpdate() {
    if (ReadOnUpdate) {
        currentInputBehaviour->ReadInput(engine::Input::Touches(), input);
    }
}

}  // namespace Tolva::Packages
