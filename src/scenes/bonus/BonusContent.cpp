/*
 * Reads bonus.json into the offer's timings, the pay figures and the themes. All of it happens in
 * the constructor, and the limits are checked as each value is converted, so an object that exists
 * holds values within them.
 */
#include "scenes/bonus/BonusContent.h"

#include "engine/core/DataNode.h"
#include "scenes/stage/StageContext.h"

using namespace engine;

// Makes the enumerators' names available at run time, for reading them from text. A tone added to
// the enum has to be added here as well.
BOOST_DESCRIBE_ENUM(Tone, Green, Purple, Blue, Red, Orange)

namespace engine {
// The description has to stand in the enum's own namespace to be found.
BOOST_DESCRIBE_ENUM(Motif, Ring, Sparkle, Star, Confetti, Coin, Bill)
}

namespace {

// At least one colour is required, because the bunting picks its colours modulo their number.
BonusTheme ReadTheme(const DataNode& node) {
    return {.title = node["title"].AsText(),
            .blurb = node["blurb"].AsText(),
            .tone = node["tone"].AsEnum<Tone>(),
            .icon = node["icon"].AsText(),
            .shower = node["shower"].AsEnum<Motif>(),
            .colors = node["colors"].List(&DataNode::AsColor, 1)};
}

BonusPay ReadPay(const DataNode& node) {
    // A ball's pay is cut to tenths, so anything less would be nothing.
    constexpr float kSmallestPay = 0.1f;
    return {.upgradesWorth = node["upgradesWorth"].AsPositive(),
            .expectedBalls = node["expectedBalls"].AsInt(1),
            .expectedBounces = node["expectedBounces"].AsPositive(),
            .expectedIncome = node["expectedIncome"].AsPositive(),
            .leastPerBounce = node["leastPerBounce"].AsFloat(kSmallestPay)};
}

}  // namespace

BonusContent::BonusContent() {
    const DataNode file = DataNode::Load("bonus.json");
    firstOfferSeconds = file["firstOfferSeconds"].AsPositive();
    laterOfferSeconds = file["laterOfferSeconds"].AsPositive();
    miniButtonSeconds = file["miniButtonSeconds"].AsInt(1);
    pay = ReadPay(file["pay"]);
    // The count is fixed from both sides, so every bonus stage number has its theme.
    themes = file["themes"].List(ReadTheme, kBonusStageCount, kBonusStageCount);
}
