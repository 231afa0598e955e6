// Backs the camera away as the board grows, along its line to its parent's origin.
#pragma once

#include "engine/core/Component.h"

class SpringStageController;

class CameraPositionController : public engine::Component {
public:
    engine::Ref<SpringStageController> springStageManager;
    // The margin around the board.
    float distanceOffset = 0;

    void ChangePositionAccordingToSpringDistance() const;

    void OnCreate() override;
    void OnEnable() override;

private:
    float _fieldOfView = 0;
};
