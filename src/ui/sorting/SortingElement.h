// A panel's part in the one-panel-at-a-time rule. It may be told to open or close while it is itself hidden.
#pragma once

#include "engine/core/Component.h"

class SortingElement : public engine::Component {
public:
    // Hidden while another element is open, which pauses the clocks below it. May be none.
    engine::Ref<engine::SceneObject> element;
    // Raised before the others are hidden.
    engine::Signal<> Opening;

    void SetElementOpened();
    void SetElementClosed();
    void EnableElement();
    void DisableElement();
};
