// What balls look like: the catalogue of sets, and the parts that every look is made of.
#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/Material.h"
#include "playfield/looks/BallVisualSet.h"

// Reached through Shared<BallLooks>().
struct BallLooks {
    // By ball level. The first look of each is the classic one.
    std::vector<std::shared_ptr<BallVisualSet>> byLevel;
    // The special ball looks the same in every set.
    engine::ObjectTemplate special;

    BallLooks();
};

// A ball 1 across, which leaves a trail of that colour.
engine::ObjectTemplate BallModel(const engine::Material& material, engine::Color trailColor);
