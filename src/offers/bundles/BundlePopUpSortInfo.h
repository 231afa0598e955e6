// The order of the bundle cards, which begins again after its last entry. Remote configuration may replace it.
#pragma once

#include <vector>

#include "offers/bundles/BundlePopUpType.h"

struct BundlePopUpSpawnInfo {
    BundlePopUpType type{};
    // Seconds of play before the card opens.
    int openTime = 120;
};

struct BundlePopUpSortInfo {
    std::vector<BundlePopUpSpawnInfo> sort;
};
