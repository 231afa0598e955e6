/*
 * Brings each slot to the right quest of its chain once loading has finished, and later swaps in
 * the successor when a quest is claimed.
 */
#include "economy/quests/QuestManager.h"

#include <algorithm>

#include "economy/quests/Quest.h"
#include "template/events/Events.h"

using namespace engine;

void QuestManager::StartAllQuest() {
    // The loop holds a copy of the reference, since ChangeQuest overwrites the slot it came from.
    for (Ref<Quest> quest : questList) {
        // With A and B claimed and C open, the slot goes from A to B to C. A claimed quest with no
        // successor stays.
        for (; quest->Claimed() && quest->nextQuest; quest = quest->nextQuest) {
            ChangeQuest(quest, quest->nextQuest);
        }
        if (quest->IsComplete()) {
            // Tells this scene's views.
            quest->Complete();
        } else {
            quest->StartQuest();
        }
    }
}

void QuestManager::ChangeQuest(Ref<Quest> oldQuest, Ref<Quest> newQuest) {
    const auto slot = static_cast<int>(std::ranges::find(questList, oldQuest) - questList.begin());
    questList.at(slot) = newQuest;
    if (newQuest) {
        newQuest->StartQuest();
    }
    QuestChangedAction(slot);
}

void QuestManager::OnEnable() {
    Listen(On<GameLoadFinished>(), &QuestManager::StartAllQuest);
}
