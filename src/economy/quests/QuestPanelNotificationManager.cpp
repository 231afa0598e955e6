/*
 * Keeps the badge lit while at least one view can claim, by asking all the views again whenever
 * one of them signals.
 */
#include "economy/quests/QuestPanelNotificationManager.h"

#include <algorithm>

#include "economy/quests/QuestUIManager.h"

using namespace engine;

void QuestPanelNotificationManager::CheckClaim() const {
    EnableNotificationPanel(std::ranges::any_of(questUIManagers, &QuestUIManager::canClaim));
}

void QuestPanelNotificationManager::Subscribe() {
    const Handler<> check{this, &QuestPanelNotificationManager::CheckClaim};
    for (const Ref<QuestUIManager>& view : questUIManagers) {
        view->CanClaimEvent.Add(check, subscribed.Current());
        view->ClaimedEvent.Add(check, subscribed.Current());
        // Makes the view follow its quest without being enabled, so its signal can arrive while it
        // is hidden.
        view->RegisterQuests();
    }
}
