// Sits on the settings button. The panel grows in the middle of its parent, and shrinks back into the button.
#pragma once

#include "engine/core/Component.h"

class SettingsUIController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> settingsPanel;
    float openTime = 0.5f;
    bool panelEnabled = false;
    // Raised as the panel sets out: true when it comes, false when it goes.
    engine::Signal<bool> Switched;

    void Switch();
    void EnablePanel();
    void DisablePanel();
};
