// The quest chains and the calendar's two weeks, from assets/data/quests.json. A quest's id is its key in the save, so
// never give one to another quest. Chains are lists and each quest spells out its own requirements, which rules out
// loops and shared requirements; the other rules are checked here.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/quests/Quest.h"

namespace engine {
class DataNode;
}

struct QuestEntry {
    std::unique_ptr<Quest> quest;
    // The symbol of its first requirement.
    std::string icon;
};

struct QuestChain {
    std::string title;
    std::vector<QuestEntry> entries;
};

// Reached through Shared<QuestContent>().
struct QuestContent {
    static constexpr int kChainCount = 3;
    static constexpr int kDaysInWeek = 7;

    QuestContent();
    explicit QuestContent(const engine::DataNode& file);

    std::vector<QuestChain> chains;
    std::vector<QuestEntry> firstWeek;
    std::vector<QuestEntry> secondWeek;
};
