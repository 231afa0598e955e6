// Lets a drag on the play area turn the camera's pivot, and tilt it within limits.
#pragma once

#include "engine/core/Component.h"

class CameraRotateManager : public engine::Component {
public:
    // The limits of the tilt, in degrees.
    float minValuesX = 0;
    float maxValuesX = 0;
    // Degrees for each pixel.
    float rotateSpeed = 10;
    bool canRotate = false;

    // A pointer that goes more pixels than this in one frame has jumped, and is not followed.
    static float MaxDisplacement();

    void SetTouchedMousePosition();
    void RotateCamera();
    void StopRotation() { canRotate = false; }

    void OnStart() override;

private:
    engine::Vector2 _touchedMousePosition{0};
    engine::Vector3 _touchedRotation{0};
    engine::Vector2 _lastMousePos{0};
};
