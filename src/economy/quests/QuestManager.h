// The slots of the quest panel. Each holds the quest that its chain has come to, from the end of loading on.
#pragma once

#include <vector>

#include "template/Singleton.h"

class Quest;

class QuestManager : public Tolva::Singleton<QuestManager> {
public:
    // A scene gives the first quest of each chain.
    std::vector<engine::Ref<Quest>> questList;
    // Carries the slot that has got another quest.
    engine::Signal<int> QuestChangedAction;

    engine::Ref<Quest> GetQuest(int id) const { return questList.at(id); }

    void StartAllQuest();
    // Throws when no slot holds `oldQuest`.
    void ChangeQuest(engine::Ref<Quest> oldQuest, engine::Ref<Quest> newQuest);

    void OnEnable() override;
};
