// The looks of each kind of ball, for the offers that show one.
#pragma once

#include <memory>
#include <vector>

#include "playfield/pool/PoolType.h"

struct BallVisualSet;

struct RewardedObjectIconInfo {
    PoolType type = PoolType::None;
    std::shared_ptr<const BallVisualSet> ballObject;
};

struct BallSpriteInfo {
    std::vector<RewardedObjectIconInfo> objectIcons;

    // The first entry of that kind, or null.
    const BallVisualSet* Find(PoolType type) const;
};
