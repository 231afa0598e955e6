// The order of the timed offers, which begins again after its last entry. Remote configuration may replace it.
#pragma once

#include <vector>

#include "offers/cycle/RewardedType.h"

struct SortInfo {
    RewardedType type{};
    // Seconds of play before the card opens.
    float time = 0;
};

struct RewardedSortInfo {
    std::vector<SortInfo> sortInfos;
};
