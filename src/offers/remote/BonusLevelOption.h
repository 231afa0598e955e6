// One of the bonus scenes that an order of bonus stages chooses from by number.
#pragma once

#include <string>

#include "economy/bonus/BonusStageData.h"

struct BonusLevelOption {
    std::string levelname;
    BonusStageType type{};
};
