/*
 * Fits the shared quest view to a calendar day, whose quest it looks up in DailyRewardManager, and
 * announces each claim so that the calendar closes.
 */
#include "economy/daily/DailyQuestUIManager.h"

#include "economy/daily/DailyRewardManager.h"
#include "economy/quests/Quest.h"
#include "template/events/Events.h"

using namespace engine;

void DailyQuestUIManager::ClaimReward() {
    // A press on a day that is not claimable raises no event, so the calendar stays open.
    if (Quest()->IsClaimable()) {
        QuestUIManager::ClaimReward();
        Raise<DailyRewardCollected>();
    }
}

void DailyQuestUIManager::ChangeVisual() {
    if (Quest()->Started()) {
        QuestUIManager::ChangeVisual();
    } else {
        ChangeVisual(QuestState::NotStarted);
    }
}

void DailyQuestUIManager::OnStart() {
    FollowQuest();
    ChangeVisual();
}

Ref<Quest> DailyQuestUIManager::LookUpQuest() const {
    return DailyRewardManager::Instance()->GetQuest(panelId, id);
}
