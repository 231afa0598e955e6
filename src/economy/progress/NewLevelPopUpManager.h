// Announces a stage that has just been unlocked, even while its own object is hidden behind another panel.
#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Text;
}
class LoadSceneButtonsManager;
class SortingElement;

class NewLevelPopUpManager : public engine::Component {
public:
    engine::Ref<LoadSceneButtonsManager> loadSceneButtonsManager;
    engine::Ref<SortingElement> sortingElement;
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::Text> levelText;

    void EnablePopUp(int newLevelIndex);
    void NextLevel();
    // Shows the panel without taking the turn of the other pop-ups.
    void EnablePanel() const { panel->SetActive(true); }
    void DisablePanel();
    void SetLevelText(std::string_view text) const;

    void OnCreate() override;
};
