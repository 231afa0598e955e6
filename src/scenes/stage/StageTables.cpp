/*
 * Reads the balance tables from three JSON files when the object is constructed, checking ranges
 * and counts along the way. Lists that cover both sorts of stage hold the six stages first and the
 * four bonus stages after them, so a stage's index finds its entry. The upgrades themselves belong
 * to one list of owned pointers, and the tables are made from references to them.
 */
#include "scenes/stage/StageTables.h"

#include <cmath>

#include "engine/core/DataNode.h"
#include "scenes/stage/StageContext.h"
#include "template/upgrades/Upgrade.h"

using namespace engine;

namespace {

constexpr int kAlternativeCount = 5;
constexpr int kTopBallLevel = 7;
constexpr int kMostBalls = 64;
// The balance is a float, which beyond this can no longer tell a price from its neighbours.
constexpr int kPriceLimit = 100'000'000;
// Any faster, and a boosted ball could turn unseen between two frames at 30 a second.
constexpr float kSpeedLimit = 1.55f;

// Every level costs a fixed share more than the one before, and is worth a fixed step more.
std::vector<UpgradeData> ReadRows(const DataNode& node, bool hasValues) {
    const double firstCost = node["firstCost"].AsInt(1);
    const double growth = node["costGrowth"].AsFloat(1, 2);
    // Without values of its own, an upgrade has the value 1 on each row.
    const float firstValue = hasValues ? node["firstValue"].AsPositive() : 1;
    const float valueStep = hasValues ? node["valueStep"].AsPositive() : 0;

    std::vector<UpgradeData> rows(node["levels"].AsInt(2, 1000));
    for (int row = 0; row < std::ssize(rows); ++row) {
        // The first cost belongs to row 1, and row 0 lies one step of growth below it. With a
        // first cost of 100 and a growth of 1.5, the rows cost 67, 100, 150 and 225. The value
        // does start at row 0.
        rows[row] = {.cost = SaturateToInt(std::round(firstCost * std::pow(growth, row - 1))),
                     .value = firstValue + valueStep * static_cast<float>(row),
                     .level = 1};
    }
    // Growth is read with a lower bound of 1, so no row costs more than the last and checking that
    // one covers them all. Saturating keeps a huge price from wrapping round to a small one that
    // would pass.
    node["levels"].Expect(rows.back().cost < kPriceLimit, "few enough levels for every price to stay below 10^8");
    return rows;
}

// A stage's starting balls need at least one level, while the list of quiet levels may be empty.
std::vector<int> ReadBallLevels(const DataNode& list, std::size_t atLeast) {
    return list.List([](const DataNode& level) { return level.AsInt(0, kTopBallLevel); }, atLeast);
}

}  // namespace

StageTables::StageTables() {
    ReadUpgrades(DataNode::Load("upgrades.json"));
    ReadStages(DataNode::Load("stages.json"));
    ReadOfflineIncome(DataNode::Load("offline.json"));
}

// Defined here, where Upgrade is a complete type, as the owning pointers need for deleting it.
StageTables::~StageTables() = default;

// The bonus tables must be appended after the stages' own, so that index 6 finds the first of
// them. The exact counts keep a missing or extra table from shifting the rest.
void StageTables::ReadUpgrades(const DataNode& file) {
    for (const DataNode& table : file["stages"].Items(kStageCount, kStageCount)) {
        upgrades.push_back(ReadTable(table, true));
    }
    for (const DataNode& table : file["bonusStages"].Items(kBonusStageCount, kBonusStageCount)) {
        upgrades.push_back(ReadTable(table, false));
    }
    for (const DataNode& table : file["alternatives"].Items(kAlternativeCount, kAlternativeCount)) {
        alternativeUpgrades.push_back(ReadTable(table, true));
    }
    specialBall = ReadUpgrade(file["specialBall"], UpgradeType::SpecialBall, "SPECIAL BALL", "Pays back its price");
}

void StageTables::ReadStages(const DataNode& file) {
    // Shared by both loops, so the ball lists get ten entries, but the progress targets only six.
    const auto readStart = [this](const DataNode& stage) {
        initialBalls.push_back({stage["ballCount"].AsInt(1, kMostBalls), ReadBallLevels(stage["ballLevels"], 1)});
        quietBallLevels.push_back({ReadBallLevels(stage["quietBallLevels"], 0)});
    };
    for (const DataNode& stage : file["stages"].Items(kStageCount, kStageCount)) {
        progressTargets.push_back(stage["progressTarget"].AsInt(1));
        readStart(stage);
    }
    for (const DataNode& stage : file["bonusStages"].Items(kBonusStageCount, kBonusStageCount)) {
        readStart(stage);
    }
}

void StageTables::ReadOfflineIncome(const DataNode& file) {
    maxOfflineIncome = file["maxIncome"].AsInt(0, kPriceLimit);
    // A tier for no time at all would pay on every change of stage.
    int shortest = 1;
    for (const DataNode& tier : file["tiers"].Items()) {
        offlineTiers.push_back({tier["minutes"].AsInt(shortest, 1'000'000), tier["upgradesWorth"].AsPositive()});
        // Each tier must be at least a minute longer than the one before: after a tier of 30 the
        // next may start at 31, and a repeated or unsorted one is out of range.
        shortest = offlineTiers.back().maxMinutesRequiredToObtain + 1;
    }
}

// The speed is read ahead of the list so that its last and highest value can be checked. Bonus
// stages come without the merge upgrade, so their tables have three entries instead of four.
LevelUpgradeInfo StageTables::ReadTable(const DataNode& table, bool withMerge) {
    Upgrade& speed = ReadUpgrade(table["speed"], UpgradeType::SpeedUpgrade, "SPEED", "Balls move faster");
    table["speed"].Expect(speed.upgradeData.back().value <= kSpeedLimit, "a last level no faster than 1.55");
    LevelUpgradeInfo info{{speed,
                           ReadUpgrade(table["income"], UpgradeType::IncomeUpgrade, "INCOME", "Bounces pay more"),
                           ReadUpgrade(table["ball"], UpgradeType::BuyBall, "ADD BALL", "One more ball")}};
    if (withMerge) {
        info.upgrades.emplace_back(ReadUpgrade(table["merge"], UpgradeType::MergeBalls, "MERGE", "Three become one"));
    }
    return info;
}

Upgrade& StageTables::ReadUpgrade(const DataNode& node, UpgradeType type, std::string name, std::string description) {
    const bool hasValues = type == UpgradeType::SpeedUpgrade || type == UpgradeType::IncomeUpgrade;
    // The list owns pointers, so when it grows the upgrades stay where they are and references
    // returned earlier remain valid. ReadTable relies on this when it keeps the speed while
    // reading the others.
    Upgrade& upgrade = *owned.emplace_back(std::make_unique<Upgrade>());
    upgrade.upgradeType = type;
    upgrade.upgradeName = std::move(name);
    upgrade.upgradeDescription = std::move(description);
    upgrade.upgradeData = ReadRows(node, hasValues);
    // The cost is flat beyond the table, so whatever has a value ends there.
    upgrade.maxLevel = hasValues ? static_cast<int>(upgrade.upgradeData.size()) : 0;
    return upgrade;
}
