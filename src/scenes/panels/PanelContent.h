// The designer's part of the notices and the ball shop, read from panels.json. Reached through Shared<PanelContent>().
#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"

// A set has a price, or a number of advertisements to watch, or is free.
struct BallSetOffer {
    std::string name;
    std::string blurb;
    engine::Color tint;
    int price = 0;
    int ads = 0;
};

struct PanelContent {
    float idleHintSeconds = 0;
    float networkGraceSeconds = 0;
    // Shows the buttons that hand out money and tickets.
    bool developerMode = false;
    // One for each set of looks, in the same order.
    std::vector<BallSetOffer> ballSets;

    PanelContent();
};
