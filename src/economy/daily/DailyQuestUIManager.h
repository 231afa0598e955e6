// Shows one day of the calendar and takes its claim. `id` is the day's position in its week.
#pragma once

#include "economy/quests/QuestUIManager.h"

class DailyQuestUIManager : public QuestUIManager {
public:
    // 1 for the second week, anything else for the first.
    int panelId = 0;

    // A day sits in no slot, so it follows only its own quest.
    void RegisterQuests() override { FollowQuest(); }
    void ClaimReward() override;
    using QuestUIManager::ChangeVisual;
    void ChangeVisual() override;

    void OnStart() override;

private:
    engine::Ref<::Quest> LookUpQuest() const override;
};
