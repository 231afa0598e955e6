#include "scenes/yard/YardContent.h"

#include "engine/core/DataNode.h"

using namespace engine;

namespace {

// A riding stack has room for no more.
constexpr float kMostCoinsForACrate = 9;
constexpr float kFastestWalk = 10;
constexpr float kMostCarried = 16;
// A station takes one unit a frame.
constexpr int kDearest = 3600;

void ReadUpgrade(Upgrade& upgrade, UpgradeType type, const std::vector<DataNode>& rows, float greatestValue) {
    upgrade.upgradeType = type;
    for (const DataNode& row : rows) {
        const int cheapest = upgrade.upgradeData.empty() ? 0 : 1;
        upgrade.upgradeData.push_back({.cost = row["cost"].AsInt(cheapest, kDearest),
                                       .value = row["value"].AsFloat(1, greatestValue),
                                       .level = 1});
    }
    upgrade.maxLevel = static_cast<int>(rows.size());
}

}  // namespace

YardContent::YardContent() {
    const DataNode file = DataNode::Load("yard.json");
    coinValue = file["coinValue"].AsInt(1, 1000);
    crateSeconds = file["crateSeconds"].AsPositive();
    beltSpeed = file["beltSpeed"].AsFloat(1, 6);
    beltInterval = file["beltInterval"].AsPositive();
    ReadUpgrade(house, UpgradeType::IncomeUpgrade, file["house"].Items(kHouseLevels, kHouseLevels),
                kMostCoinsForACrate);
    ReadUpgrade(speed, UpgradeType::SpeedUpgrade, file["speed"].Items(2), kFastestWalk);
    // The save knows no kind for this. The yard has a save of its own, in which nothing is ever merged.
    ReadUpgrade(carry, UpgradeType::MergeBalls, file["carry"].Items(2), kMostCarried);
}
