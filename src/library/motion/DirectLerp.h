// Moves in a straight line. The offset of the last move to an object also shifts later moves to a point.
#pragma once

#include "library/motion/LerpMovement.h"

namespace Tolva::Packages {

class DirectLerp final : public LerpMovement {
public:
    void MoveTo(engine::Vector3 point, engine::Vector3 eulerAngles, Callback onStart, Callback onUpdate,
                Callback onComplete) override;
    void MoveTo(engine::Transform& destination, engine::Vector3 posOffset, Callback onStart, Callback onUpdate,
                Callback onComplete) override;

private:
    void Tick() override;
};

}  // namespace Tolva::Packages
