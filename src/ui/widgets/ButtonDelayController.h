// Keeps a button from being pressed for a moment after it appears, since a player who is tapping fast would hit it.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
}

class ButtonDelayController : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    // Hidden during the wait. May be none.
    engine::Ref<engine::SceneObject> ButtonVisual;
    float delay = 0.5f;

    void OnEnable() override;

private:
    void SetReady(bool ready);
};
