// The designer's part of the bonus stages, read from bonus.json. Reached through Shared<BonusContent>().
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Motif.h"
#include "scenes/kit/Art.h"

struct BonusTheme {
    std::string title;
    std::string blurb;
    Tone tone{};
    std::string icon;
    // What rains from the sky, and the colours of that and of the flags.
    engine::Motif shower{};
    std::vector<engine::Color> colors;
};

// A run that goes as expected pays for `upgradesWorth` of the player's next upgrades.
struct BonusPay {
    float upgradesWorth = 0;
    int expectedBalls = 0;
    // Of one ball in a second.
    float expectedBounces = 0;
    float expectedIncome = 0;
    float leastPerBounce = 0;
};

struct BonusContent {
    BonusContent();

    float firstOfferSeconds = 0;
    float laterOfferSeconds = 0;
    int miniButtonSeconds = 0;
    BonusPay pay;
    // One to a bonus scene, in the order of the scenes and of BonusStageType.
    std::vector<BonusTheme> themes;
};
