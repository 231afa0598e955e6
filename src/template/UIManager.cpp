/*
 * Switches panels on and off through null-tolerant calls, and looks up the canvas rectangle once
 * at the start.
 */
#include "template/UIManager.h"

#include "economy/upgrades/UpgradeButton.h"
#include "engine/canvas/RectTransform.h"

using namespace engine;

void UIManager::OnStart() {
    if (MainCanvas) {
        mainCanvasRect = MainCanvas->GetComponent<RectTransform>();
    }
}

void UIManager::ShowCapacityWarning() const {
    SetActiveIfPresent(CapacityWarning, true);
}

void UIManager::HideCapacityWarning() const {
    SetActiveIfPresent(CapacityWarning, false);
}

void UIManager::ShowPlayerUpgradePanel() const {
    if (!PlayerUpgradePanel) {
        return;
    }
    // The panel is usually still hidden here, so inactive children must be included, or their
    // buttons would be skipped and appear with an outdated status. Refreshing before SetActive
    // means that the panel opens already correct.
    for (const Ref<UpgradeButton>& button :
         PlayerUpgradePanel->GetComponentsInChildren<UpgradeButton>(Inactive::Include)) {
        button->UpdateStatus();
    }
    PlayerUpgradePanel->SetActive(true);
}

void UIManager::HidePlayerUpgradePanel() const {
    SetActiveIfPresent(PlayerUpgradePanel, false);
}

void UIManager::EnableQuestPanel(bool enable) const {
    SetActiveIfPresent(questPanel, enable);
}
