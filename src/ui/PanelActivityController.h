// Opens and closes a panel that the player asks for, as one of the panels that are shown one at a time.
#pragma once

#include "engine/core/Component.h"

class SortingElement;

class PanelActivityController : public engine::Component {
public:
    // May be none.
    engine::Ref<SortingElement> sortingElement;
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::SceneObject> openButton;
    engine::Signal<> PanelOpened;
    engine::Signal<> PanelClosed;

    void OpenPanel();
    void ClosePanel();
    void OpenButtonActivity(bool active) { openButton->SetActive(active); }
};
