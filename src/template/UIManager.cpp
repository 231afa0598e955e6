#include "template/UIManager.h"

#include "economy/upgrades/UpgradeButton.h"
#include "engine/canvas/RectTransform.h"

using namespace engine;

namespace {

void SetShown(Ref<SceneObject> panel, bool shown) {
    if (panel) {
        panel->SetActive(shown);
    }
}

}  // namespace

void UIManager::OnStart() {
    if (MainCanvas) {
        mainCanvasRect = MainCanvas->GetComponent<RectTransform>();
    }
}

void UIManager::ShowCapacityWarning() const {
    SetShown(CapacityWarning, true);
}

void UIManager::HideCapacityWarning() const {
    SetShown(CapacityWarning, false);
}

void UIManager::ShowPlayerUpgradePanel() const {
    if (!PlayerUpgradePanel) {
        return;
    }
    for (const Ref<UpgradeButton>& button :
         PlayerUpgradePanel->GetComponentsInChildren<UpgradeButton>(Inactive::Include)) {
        button->UpdateStatus();
    }
    PlayerUpgradePanel->SetActive(true);
}

void UIManager::HidePlayerUpgradePanel() const {
    SetShown(PlayerUpgradePanel, false);
}

void UIManager::EnableQuestPanel(bool enable) const {
    SetShown(questPanel, enable);
}
