/*
 * Answers every question from the one shared InputState, so that all callers see the same frame.
 * The pressed, held and released questions look at the front touch and are false when there is
 * none.
 */
#include "engine/input/Input.h"

#include "engine/core/Shared.h"
#include "engine/input/InputState.h"

namespace engine::Input {

std::span<const Touch> Touches() {
    return Shared<InputState>().Touches();
}

Vector2 PointerPosition() {
    return Shared<InputState>().PointerPosition();
}

bool PointerWentDown() {
    return !Touches().empty() && Touches().front().phase == TouchPhase::Began;
}

bool PointerHeld() {
    return !Touches().empty() && !Touches().front().IsOver();
}

bool PointerWentUp() {
    return !Touches().empty() && Touches().front().IsOver();
}

float WheelDelta() {
    return Shared<InputState>().WheelDelta();
}

bool KeyWentDown(Key key) {
    return Shared<InputState>().KeyWentDown(key);
}

}  // namespace engine::Input
