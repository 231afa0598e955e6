// The bonus stages in the order in which they are offered. Remote configuration may replace the list.
#pragma once

#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

// Chooses the look of the pop-up.
BOOST_DEFINE_ENUM_CLASS(BonusStageType, BonusStage01, BonusStage02, BonusStage03, BonusStage04)

struct BonusStageInfo {
    std::string sceneName;
    // Seconds for which the offer stays closed after a claim.
    int standbyTime = 0;
    // Seconds that the run lasts.
    int bonusStageTime = 0;
    BonusStageType type{};
};

struct BonusStageData {
    // Never empty.
    std::vector<BonusStageInfo> bonusStageInfos;
};
