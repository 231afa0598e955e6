// Looks down on the board as steeply as the room between the controls allows, so that it is larger on a tall screen.
// A drag can only lower the view from there.
#pragma once

#include "engine/core/Component.h"

class CameraRotateManager;

class CameraTilt : public engine::Component {
public:
    // On the same object, the camera's pivot.
    engine::Ref<CameraRotateManager> drag;

    void OnStart() override { Fit(); }
    void OnLateUpdate() override { Fit(); }

private:
    void Fit();

    engine::Vector2 fittedScreen{0};
};
