/*
 * Builds the quest chains and both calendar weeks from quests.json, checking ranges and
 * cross-references while it reads. ReadQuest makes one quest with its requirements and reward, and
 * ReadChain and ReadDay add the rules of the place it is read for. One set of taken ids runs
 * through the first week and then the chains, so an id can't serve two quests there. The second
 * week comes after the first because its ids must repeat the first week's day by day, which is
 * also why it stays out of that set.
 */
#include "scenes/quests/QuestContent.h"

#include <algorithm>
#include <array>
#include <set>

#include "economy/quests/Requirements.h"
#include "economy/quests/Rewards.h"
#include "economy/quests/TimeRequirement.h"
#include "engine/core/DataNode.h"
#include "scenes/stage/StageContext.h"

using namespace engine;

namespace {

// The save keeps a record for every id up to the highest.
constexpr int kHighestId = 199;
// Bounds money rewards as well as targets. A billion still fits a 32-bit int, which ends near
// 2.147 billion.
constexpr int kHighestTarget = 1'000'000'000;
constexpr int kTopBallLevel = 7;
constexpr int kBallPacks = 5;

// Where a quest is read for. It decides whether text is required and whether a claim restarts a
// Time wait.
enum class Home { Chain, Calendar };

// Ties a kind's name in the data to its icon and its factory. A row that gives no highestTarget
// takes the general limit.
struct RequirementKind {
    std::string_view name;
    std::string_view icon;
    std::shared_ptr<Requirement> (*make)();
    int highestTarget = kHighestTarget;
};

// Gives the factories one common signature, so that a plain function pointer fits in the constexpr
// table.
template <class Kind>
std::shared_ptr<Requirement> Make() {
    return std::make_shared<Kind>();
}

// The size is written out, so raise it with a new row. A size larger than the list would leave a
// row with an empty name and a null factory.
constexpr std::array<RequirementKind, 16> kRequirementKinds{{
    {"BallBounce", "sports_basketball", Make<BallBounceRequirement>},
    {"Ball", "add_circle", Make<BallRequirement>},
    {"Click", "touch_app", Make<ClickRequirement>},
    {"Merge", "call_merge", Make<MergeRequirement>},
    {"OfflineEarning", "bedtime", Make<OfflineEarningRequirement>},
    {"SpecialBall", "auto_awesome", Make<SpecialBallRequirement>},
    {"Upgrade", "rocket_launch", Make<UpgradeRequirement>},
    {"Money", "savings", Make<MoneyRequirement>},
    {"BallLevel", "military_tech", Make<BallLevelRequirement>, kTopBallLevel},
    {"BallPack", "palette", Make<BallPackRequirement>, kBallPacks},
    {"Pattern", "filter_vintage", Make<PatternRequirement>},
    {"Stage", "flag", Make<StageRequirement>, kStageCount - 1},
    {"EarnedMoneyPerSecond", "trending_up", Make<EarnedMoneyPerSecondRequirement>},
    {"PlayTime", "timer", Make<PlayTimeRequirement>},
    {"BonusLevelPlaying", "casino", Make<BonusLevelPlayingRequirement>},
    {"Time", "hourglass_top", Make<TimeRequirement>},
}};

const RequirementKind& KindOf(const DataNode& need) {
    // An unknown name leaves kind at end(), which is no row, so the return below relies on Expect
    // not coming back from a mismatch.
    const auto* const kind = std::ranges::find(kRequirementKinds, need["kind"].AsText(), &RequirementKind::name);
    need["kind"].Expect(kind != kRequirementKinds.end(), "a kind of requirement");
    return *kind;
}

std::shared_ptr<Requirement> ReadRequirement(const DataNode& need, Home home) {
    const RequirementKind& kind = KindOf(need);
    std::shared_ptr<Requirement> requirement = kind.make();
    // A Time requirement counts hours and has no target, so its fields are read apart. Zero hours
    // pass here; ReadDay is stricter for the calendar.
    if (auto* const wait = dynamic_cast<TimeRequirement*>(requirement.get())) {
        wait->requiredHour = need["hours"].AsInt(0, 1000);
        wait->claimRestartsWait = home == Home::Calendar;
    } else {
        requirement->neededProgress = need["target"].AsInt(1, kind.highestTarget);
        // The optional start must lie below the target: with a target of 50 it may be 0 to 49,
        // which leaves at least one step to make.
        if (need.Has("from")) {
            requirement->previousNeededProgress = need["from"].AsInt(0, requirement->neededProgress - 1);
        }
    }
    return requirement;
}

std::shared_ptr<const Reward> ReadReward(const DataNode& node) {
    const std::string kind = node["kind"].AsText();
    if (kind == "Money") {
        auto money = std::make_shared<MoneyReward>();
        money->amount = node["amount"].AsInt(1, kHighestTarget);
        return money;
    }
    if (kind == "Income") {
        auto income = std::make_shared<InstantIncomeRelatedReward>();
        income->constant = node["seconds"].AsPositive();
        return income;
    }
    // Money and Income have returned by now, so BallPack is the one name left to accept.
    node["kind"].Expect(kind == "BallPack", "one of Money, Income, BallPack");
    auto pack = std::make_shared<BallPackReward>();
    pack->ballSetData = {.id = node["set"].AsInt(1, kBallPacks), .packName = node["name"].AsText()};
    return pack;
}

QuestEntry ReadQuest(const DataNode& node, Home home) {
    auto quest = std::make_unique<Quest>();
    quest->id = node["id"].AsInt(0, kHighestId);
    // A chain quest must have text. A calendar day may leave it out, and information then keeps
    // its default.
    if (home == Home::Chain || node.Has("text")) {
        quest->information = node["text"].AsText();
    }
    quest->requirements = node["needs"].List([home](const DataNode& need) { return ReadRequirement(need, home); }, 1);
    quest->reward = ReadReward(node["reward"]);
    // The quest wears the icon of its first need, so the order in the data matters: Click before
    // Merge gives touch_app.
    return {std::move(quest), std::string(KindOf(node["needs"].Items().front()).icon)};
}

void TakeId(const DataNode& quest, std::set<int>& taken) {
    // insert reports false when the id is already in the set, so checking and taking are one step.
    quest["id"].Expect(taken.insert(quest["id"].AsInt()).second, "an id that no other quest has");
}

QuestChain ReadChain(const DataNode& node, std::set<int>& takenIds) {
    QuestChain chain{.title = node["title"].AsText()};
    for (const DataNode& item : node["quests"].Items(1)) {
        QuestEntry entry = ReadQuest(item, Home::Chain);
        TakeId(item, takenIds);
        // Links the previous quest to this one: A, B, C become A to B and B to C, and C gets no
        // successor. The pointer stays good after the move below, and when the vector grows,
        // because the Quest itself stays where it is on the heap.
        if (!chain.entries.empty()) {
            chain.entries.back().quest->nextQuest = entry.quest.get();
        }
        chain.entries.push_back(std::move(entry));
    }
    return chain;
}

// The wait keeps a future day from being complete already, and its claim starts the next day's wait.
QuestEntry ReadDay(const DataNode& day, bool isFirstEver) {
    QuestEntry entry = ReadQuest(day, Home::Calendar);
    // One Time need that passes is enough for the day. ReadQuest has already checked the range of
    // the hours, so they are read without bounds here.
    const auto waits = [isFirstEver](const DataNode& need) {
        return need["kind"].AsText() == "Time" && (isFirstEver || need["hours"].AsInt() > 0);
    };
    day["needs"].Expect(std::ranges::any_of(day["needs"].Items(), waits),
                        "a Time requirement, of at least an hour after the very first day");
    return entry;
}

}  // namespace

QuestContent::QuestContent() : QuestContent(DataNode::Load("quests.json")) {}

QuestContent::QuestContent(const DataNode& file) {
    std::set<int> takenIds;
    for (const DataNode& day : file["firstWeek"].Items(kDaysInWeek, kDaysInWeek)) {
        // firstWeek is still empty for the very first day alone, so that day may have a wait of 0
        // hours.
        firstWeek.push_back(ReadDay(day, firstWeek.empty()));
        TakeId(day, takenIds);
    }
    for (const DataNode& day : file["secondWeek"].Items(kDaysInWeek, kDaysInWeek)) {
        // The number of days stored so far is the index of the day being read: after two days, the
        // third is compared with firstWeek[2].
        day["id"].Expect(day["id"].AsInt() == firstWeek[secondWeek.size()].quest->id,
                         "the id of the same day of the first week");
        secondWeek.push_back(ReadDay(day, false));
    }
    for (const DataNode& chain : file["chains"].Items(kChainCount, kChainCount)) {
        chains.push_back(ReadChain(chain, takenIds));
    }
}
