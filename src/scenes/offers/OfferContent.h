// What the offers give and how long they last, from assets/data/offers.json. Times are seconds.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct OfferButtonTimes {
    float opensAfter = 0;
    float claimable = 0;
    float regenerates = 0;
};

struct BundleContent {
    // What the save records once it is claimed, on its card or in the shop alike.
    std::string name;
    std::string title;
    std::string blurb;
    int cash = 0;
    int tickets = 0;
    bool noAds = false;
    std::optional<int> ballSet;
};

struct OfferContent {
    OfferContent();

    // There is one for every bundle card and for everything in the shop.
    const BundleContent& BundleNamed(std::string_view name) const;

    int boostSeconds = 0;
    float incomeMultiplier = 0;
    float autoTapInterval = 0;
    // The money offer pays this much of the player's income at top speed.
    float moneyOfferSeconds = 0;
    float minimizedSeconds = 0;
    OfferButtonTimes extraBall;
    // By stage.
    std::vector<int> extraBallLevels;
    OfferButtonTimes specialBall;
    float specialBallLife = 0;
    std::vector<BundleContent> bundles;
};
