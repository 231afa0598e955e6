// Stops game time behind a warning once the network has been gone for longer than `delay` seconds. Time runs again when
// the network is back, and also when the scene ends, since the next scene would not know that it was stopped.
#pragma once

#include "engine/core/Component.h"

class InternetWarning : public engine::Component {
public:
    // Without it, time is never stopped.
    engine::Ref<engine::SceneObject> WarningObj;
    float delay = 0;
    float timepassed = 0;

    void ShowWarning() const;
    void HideWarning() const;
    void CheckStatus();

    void OnUpdate() override { CheckStatus(); }
    void OnDestroy() override { HideWarning(); }
};
