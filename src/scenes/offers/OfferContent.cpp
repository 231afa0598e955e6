/*
 * Loads offers.json into an OfferContent when one is constructed, and afterwards hands out bundles
 * by name. Limits are passed along with many of the reads, so the allowed range of a value stands
 * beside its key. Once the bundles are in, their names are compared with the members of two enums,
 * which is what lets other code look a bundle up by the name of an enum member.
 */
#include "scenes/offers/OfferContent.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/DataNode.h"
#include "offers/bundles/BundlePopUpType.h"
#include "scenes/stage/StageContext.h"
#include "ui/PanelEventSenders.h"

using namespace engine;

namespace {

constexpr int kTopBallLevel = 7;
constexpr int kLastBallSet = 5;

OfferButtonTimes ReadTimes(const DataNode& node) {
    return {node["opensAfter"].AsPositive(), node["claimable"].AsPositive(), node["regenerates"].AsPositive()};
}

BundleContent ReadBundle(const DataNode& node) {
    // Cash and tickets may be left out, which reads as 0, but when written they start from 1.
    BundleContent bundle{.name = node["name"].AsText(),
                         .title = node["title"].AsText(),
                         .blurb = node["blurb"].AsText(),
                         .cash = node.Has("cash") ? node["cash"].AsInt(1) : 0,
                         .tickets = node.Has("tickets") ? node["tickets"].AsInt(1) : 0,
                         .noAds = node.Has("noAds") && node["noAds"].AsBool(),
                         .ballSet = {}};
    // Without the key the optional stays empty, so "no set" never has to be a number.
    if (node.Has("ballSet")) {
        bundle.ballSet = node["ballSet"].AsInt(1, kLastBallSet);
    }
    return bundle;
}

template <class Kind>
void ExpectOneOfEach(const DataNode& node, const std::vector<BundleContent>& bundles) {
    for (const auto& kind : kEnumMembers<Kind>) {
        // A missing name counts 0 and a repeated one 2, so both fail. A bundle whose name is in
        // neither enum goes unnoticed.
        node.Expect(std::ranges::count(bundles, kind.name, &BundleContent::name) == 1,
                    fmt::format("one bundle named {}", kind.name));
    }
}

}  // namespace

OfferContent::OfferContent() {
    const DataNode data = DataNode::Load("offers.json");
    boostSeconds = data["boostSeconds"].AsInt(1);
    incomeMultiplier = data["incomeMultiplier"].AsFloat(1);
    autoTapInterval = data["autoTapInterval"].AsPositive();
    moneyOfferSeconds = data["moneyOfferSeconds"].AsPositive();
    minimizedSeconds = data["minimizedSeconds"].AsPositive();
    extraBall = ReadTimes(data["extraBall"]);
    extraBallLevels =
        data["extraBallLevels"].List([](const DataNode& level) { return level.AsInt(0, kTopBallLevel); }, kStageCount);
    specialBall = ReadTimes(data["specialBall"]);
    specialBallLife = data["specialBallLife"].AsPositive();
    bundles = data["bundles"].List(ReadBundle);
    ExpectOneOfEach<BundlePopUpType>(data["bundles"], bundles);
    ExpectOneOfEach<BundleType>(data["bundles"], bundles);
}

const BundleContent& OfferContent::BundleNamed(std::string_view name) const {
    // With no match, find gives end(), the index equals size() and at() throws. The reference
    // points into the vector, so it holds only while bundles is left unchanged.
    return bundles.at(std::ranges::find(bundles, name, &BundleContent::name) - bundles.begin());
}
