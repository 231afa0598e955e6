// Shakes a camera's picture for a while.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Camera;
}

class CameraController : public engine::Component {
public:
    engine::Ref<engine::Camera> virtualCam;
    float shaketimer = 0;

    void Shake(float magnitude, float frequency, float time);

    void OnUpdate() override;
};
