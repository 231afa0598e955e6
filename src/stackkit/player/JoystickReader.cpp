/*
 * Finds a joystick at start if none is set, then copies its axes every frame; without one they
 * stay unchanged.
 */
#include "stackkit/player/JoystickReader.h"

#include "engine/canvas/Joystick.h"

using namespace engine;

void JoystickReader::OnStart() {
    if (!joystick) {
        joystick = FindFirst<Joystick>();
    }
}

void JoystickReader::OnUpdate() {
    if (joystick) {
        HorizontalInput = joystick->Horizontal();
        VerticalInput = joystick->Vertical();
    }
}
