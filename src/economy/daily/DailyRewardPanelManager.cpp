#include "economy/daily/DailyRewardPanelManager.h"

#include "economy/daily/DailyRewardManager.h"
#include "template/events/Events.h"
#include "ui/sorting/SortingElement.h"
#include "ui/sorting/UISorter.h"

using namespace engine;

void DailyRewardPanelManager::EnablePanel(bool enable) {
    if (DailyRewardManager::Instance()->FirstWeekPassed()) {
        EnableSecondPanel(enable);
    } else {
        EnableFirstPanel(enable);
    }
}

void DailyRewardPanelManager::DisablePanels() {
    EnableFirstPanel(false);
    EnableSecondPanel(false);
}

void DailyRewardPanelManager::OnEnable() {
    Listen(On<DailyRewardCollected>(), &DailyRewardPanelManager::DisablePanels);
}

// The calendar takes its turn late in the frame: it opens during loading, before the panels that it hides have
// started, and it has to take it again when the offline income, which goes first, has been dealt with.
void DailyRewardPanelManager::OnLateUpdate() {
    const bool open = firstDailyRewardPanel->IsActiveSelf() || secondDailyRewardPanel->IsActiveSelf();
    if (open && !UISorter::Instance()->AnElementOpened) {
        sortingElement->SetElementOpened();
    }
}

void DailyRewardPanelManager::Show(SceneObject& panel, bool shown) {
    const bool closes = panel.IsActiveSelf() && !shown;
    panel.SetActive(shown);
    if (closes) {
        sortingElement->SetElementClosed();
    }
}
