// What the player is doing in this frame. The answers do not change while a frame runs.
// The mouse counts as a finger. Every touch is seen to begin in one frame and to end in a later one, however brief.
#pragma once

#include <span>

#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace engine::Input {

// Oldest first. A touch stays in the list through the frame in which it ends.
std::span<const Touch> Touches();

// The pointer is the oldest finger. Once that is lifted, the position stays where it was last seen.
Vector2 PointerPosition();
bool PointerWentDown();
// True from the frame of the press; false in the frame of the release.
bool PointerHeld();
bool PointerWentUp();

// Notches of the mouse wheel in this frame, positive away from the player. It turns at `PointerPosition`.
float WheelDelta();

bool KeyWentDown(Key key);

}  // namespace engine::Input
