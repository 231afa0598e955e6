// The looks that balls can wear.
#pragma once

#include <vector>

#include "engine/canvas/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"

struct BallVisual {
    // A model 1 across, with a BallTrailManager on its root.
    engine::ObjectTemplate levelPrefab;
    engine::Sprite icon;
};

// The looks of one ball level, by the index of the set that they belong to.
struct BallVisualSet {
    std::vector<BallVisual> ballVisuals;
};

// Marks the part of a look that casts its shadow.
class BallShadowSettings : public engine::Component {
public:
    void OpenCloseShadow(bool open) const;
};
