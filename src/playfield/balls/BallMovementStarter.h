// The clock that all ordinary balls of a board follow. One turn of it takes a ball there and back.
#pragma once

#include "engine/core/Component.h"

class BallMovementStarter : public engine::Component {
public:
    // From this phase on a cycle counts as over, and the next begins at exactly 0.
    static constexpr float kCycleEnd = 0.999f;

    float percent = 0;
    // Where a ball with no lag is along its path.
    float easePercent = 0;

    // Folds a phase into the way there and the way back: 0 at both ends, 1 in the middle.
    static float Fold(float phase) { return phase < 0.5f ? 2 * phase : 2 * (1 - phase); }

    void OnUpdate() override;
};
