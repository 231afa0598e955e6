// The figures that the balls can draw, and which of them go with how many balls.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Sprite.h"
#include "playfield/patterns/PatternType.h"

struct PatternInfo {
    PatternType patternType = PatternType::Default;
    // Multiplies the lag between neighbours in the chain.
    float constant = 1;
    std::string name;
    engine::Sprite icon;
};

struct PatternData {
    std::vector<PatternInfo> patterns;

    // The first of that type, or null.
    const PatternInfo* Find(PatternType type) const {
        const auto found = std::ranges::find(patterns, type, &PatternInfo::patternType);
        return found != patterns.end() ? &*found : nullptr;
    }
};

// A tier: the patterns that take turns from `ballCount` balls on.
struct PatternLevelInfo {
    int ballCount = 0;
    std::vector<PatternType> patternTypes;
};
