// Multipliers on the game's waiting times, which remote configuration sets. Read them from Shared<ConstantsManager>().
// Each is finite, but may be 0 or negative.
#pragma once

#include "engine/core/Shared.h"

struct ConstantsManager {
    float PatternConstant = 1;
    float RewardedConstant = 1;
    float ConstantLevelBallRewardedOpenConstant = 1;
    float SpecialBallOpenConstant = 1;
    float SpecialBallCoolDownConstant = 1;
    float BonusStageMiniConstant = 1;
};
