/*
 * Reads the notice timings, the developer flag and the ball sets' offers from panels.json.
 */
#include "scenes/panels/PanelContent.h"

#include "engine/core/DataNode.h"
#include "engine/core/Shared.h"
#include "scenes/playfield/BallLooks.h"

using namespace engine;

namespace {

BallSetOffer ReadSet(const DataNode& node) {
    // The shop shows no price up to a thousand.
    constexpr int kLowestPrice = 1001;
    node.Expect(!node.Has("price") || !node.Has("ads"), "a price or a number of ads, but not both");
    // An absent key becomes 0, so a node with neither price nor ads gives 0 and 0, a free set.
    return {node["name"].AsText(), node["blurb"].AsText(), node["tint"].AsColor(),
            node.Has("price") ? node["price"].AsInt(kLowestPrice) : 0, node.Has("ads") ? node["ads"].AsInt(1) : 0};
}

}  // namespace

PanelContent::PanelContent() {
    const DataNode file = DataNode::Load("panels.json");
    idleHintSeconds = file["idleHintSeconds"].AsPositive();
    networkGraceSeconds = file["networkGraceSeconds"].AsPositive();
    developerMode = file["developerMode"].AsBool();
    const std::size_t sets = Shared<BallLooks>().byLevel.front()->ballVisuals.size();
    // Both bounds are the first level's number of looks, so offers and sets pair up by index.
    ballSets = file["ballSets"].List(ReadSet, sets, sets);
}
