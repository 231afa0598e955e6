// Moves in two legs of up to `lerpTime` each, over a point raised above the middle of the way. It completes when the
// second leg's time is up, even if a moving target is still out of reach.
#pragma once

#include "library/motion/LerpMovement.h"

namespace Tolva::Packages {

class TwoPointLerp final : public LerpMovement {
public:
    void MoveTo(engine::Vector3 point, engine::Vector3 eulerAngles, Callback onStart, Callback onUpdate,
                Callback onComplete) override;
    void MoveTo(engine::Transform& destination, engine::Vector3 posOffset, Callback onStart, Callback onUpdate,
                Callback onComplete) override;

    engine::Vector3 CalculateMidPoint(engine::Vector3 point) const;

private:
    void Tick() override;
    void Rise();
    void Descend();

    bool midpointReached = false;
    engine::Vector3 midPoint{0};
};

}  // namespace Tolva::Packages
