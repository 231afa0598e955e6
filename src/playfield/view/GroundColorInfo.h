// The colours of the floor.
#pragma once

#include <vector>

#include "engine/math/Color.h"

struct GroundColor {
    engine::Color color;
    engine::Color shadowColor;

    friend bool operator==(const GroundColor&, const GroundColor&) = default;
};

struct GroundColorInfo {
    // By stage index.
    std::vector<GroundColor> groundColors;
};
