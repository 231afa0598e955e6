// Shows and hides the few panels that the walking player and the quests ask for. A scene may leave any of them out.
#pragma once

#include "template/Singleton.h"

namespace engine {
class RectTransform;
}

class UIManager : public Tolva::Singleton<UIManager> {
public:
    engine::Ref<engine::SceneObject> MainCanvas;
    engine::Ref<engine::SceneObject> PlayerUpgradePanel;
    engine::Ref<engine::SceneObject> CapacityWarning;
    engine::Ref<engine::SceneObject> questPanel;
    // Known from the start callback on.
    engine::Ref<engine::RectTransform> mainCanvasRect;

    void OnStart() override;

    void ShowCapacityWarning() const;
    void HideCapacityWarning() const;
    // Brings the panel's upgrade buttons up to date first.
    void ShowPlayerUpgradePanel() const;
    void HidePlayerUpgradePanel() const;
    void EnableQuestPanel(bool enable) const;
};
