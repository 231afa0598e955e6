// The joystick's two axes as of this frame.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Joystick;
}

class JoystickReader : public engine::Component {
public:
    // When not set, the first in the scene.
    engine::Ref<engine::Joystick> joystick;
    float HorizontalInput = 0;
    float VerticalInput = 0;

    void OnStart() override;
    void OnUpdate() override;
};
