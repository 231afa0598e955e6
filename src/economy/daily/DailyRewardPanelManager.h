// Shows and hides the calendar's two panels, one for each week. A claim closes them.
#pragma once

#include "template/Singleton.h"

class SortingElement;

class DailyRewardPanelManager : public Tolva::Singleton<DailyRewardPanelManager> {
public:
    engine::Ref<engine::SceneObject> firstDailyRewardPanel;
    engine::Ref<engine::SceneObject> secondDailyRewardPanel;
    // Shared by both panels.
    engine::Ref<SortingElement> sortingElement;

    // The panel of the current week.
    void EnablePanel(bool enable);
    void EnableFirstPanel(bool enable) { Show(*firstDailyRewardPanel, enable); }
    void EnableSecondPanel(bool enable) { Show(*secondDailyRewardPanel, enable); }
    void DisablePanels();

    void OnEnable() override;
    void OnLateUpdate() override;

private:
    void Show(engine::SceneObject& panel, bool shown);
};
