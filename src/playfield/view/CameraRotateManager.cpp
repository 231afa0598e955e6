/*
 * A press records where the pointer and the pivot are, and each move sets the rotation afresh from
 * that record and the whole drag since, so rounding does not build up. Moves count only while
 * canRotate is set, which a press does and a release undoes.
 */
#include "playfield/view/CameraRotateManager.h"

#include "engine/input/Input.h"
#include "engine/system/Screen.h"
#include "playfield/speed/PlayerInputManager.h"

using namespace engine;

float CameraRotateManager::MaxDisplacement() {
    const Vector2 size = Screen::Size();
    // A screen of 1080 by 1920 gives about 691 pixels.
    return size.x * size.y / 3000;
}

void CameraRotateManager::SetTouchedMousePosition() {
    _touchedMousePosition = Input::PointerPosition();
    _lastMousePos = _touchedMousePosition;
    _touchedRotation = GetTransform().LocalEuler();
    // Angles may be read back as 0 to 360 while the lower limit is negative. With a limit of -20,
    // a tilt read as 350 becomes -10 and is not clamped to the upper limit.
    if (_touchedRotation.x >= minValuesX + 360) {
        _touchedRotation.x -= 360;
    }
    canRotate = true;
}

void CameraRotateManager::RotateCamera() {
    if (!canRotate) {
        return;
    }
    const Vector2 pointer = Input::PointerPosition();
    const bool jumped = glm::distance(pointer, _lastMousePos) > MaxDisplacement();
    // Kept up to date even after a jump, or the moves that follow would go on being measured from
    // the old place and refused.
    _lastMousePos = pointer;
    if (!jumped) {
        const Vector2 turn = (pointer - _touchedMousePosition) * rotateSpeed;
        const float pitch = std::max(std::min(_touchedRotation.x - turn.y, maxValuesX), minValuesX);
        GetTransform().SetLocalEuler({pitch, _touchedRotation.y + turn.x, 0});
    }
}

void CameraRotateManager::OnStart() {
    PlayerInputManager& input = *PlayerInputManager::Instance();
    input.MouseDown.Add({this, &CameraRotateManager::SetTouchedMousePosition});
    input.MouseMove.Add({this, &CameraRotateManager::RotateCamera});
    input.MouseUp.Add({this, &CameraRotateManager::StopRotation});
}
