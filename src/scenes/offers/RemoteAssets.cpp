/*
 * Reads remote.json into the structures that the offers, the shop and the bonus stages work from.
 * Small readers turn one node into one record, and the constructor runs them over the lists. Bonus
 * stages take two steps: the options are read first, then an order of indexes picks from them.
 */
#include "scenes/offers/RemoteAssets.h"

#include "engine/core/DataNode.h"
#include "engine/core/Shared.h"
#include "scenes/playfield/PlayfieldContent.h"

using namespace engine;

namespace {

SortInfo ReadOffer(const DataNode& node) {
    const auto kind = node["kind"].AsEnum<RewardedType>();
    // These two kinds are valid members of the enum, so AsEnum lets them through and they have to
    // be ruled out here.
    node["kind"].Expect(kind != RewardedType::OneMoreNewBall && kind != RewardedType::SpecialBall,
                        "a kind of offer that has a card");
    return {kind, node["after"].AsPositive()};
}

BundlePopUpSpawnInfo ReadBundle(const DataNode& node) {
    return {node["kind"].AsEnum<BundlePopUpType>(), node["after"].AsInt(1)};
}

BonusLevelOption ReadBonusOption(const DataNode& node) {
    return {node["scene"].AsText(), node["look"].AsEnum<BonusStageType>()};
}

}  // namespace

RemoteAssets::RemoteAssets() {
    const DataNode data = DataNode::Load("remote.json");
    interstitialSeconds = data["interstitialSeconds"].AsPositive();
    // The colours come from the play field's content, not from remote.json.
    groundColors.groundColors = Shared<PlayfieldContent>().GroundColors();
    offerOrder.sortInfos = data["offers"].List(ReadOffer, 1);
    bundleOrder.sort = data["bundles"].List(ReadBundle, 1);
    shopOrder.ShopItemSiblingIndexes = data["shopOrder"].List([](const DataNode& place) { return place.AsInt(0); });
    rateUsWait = {data["rateUs"]["firstWait"].AsPositive(), data["rateUs"]["deniedWait"].AsPositive()};

    const DataNode bonus = data["bonus"];
    bonusOptions = bonus["options"].List(ReadBonusOption, 1);
    for (const DataNode& choice : bonus["order"].Items(1)) {
        // The options must already be read, as their number sets the limit: three of them allow 0
        // to 2. An index may come up more than once.
        const BonusLevelOption& option = bonusOptions[choice.AsInt(0, static_cast<int>(bonusOptions.size()) - 1)];
        bonusStages.bonusStageInfos.push_back(
            {option.levelname, bonus["standby"].AsInt(0), bonus["length"].AsInt(1), option.type});
    }
}
