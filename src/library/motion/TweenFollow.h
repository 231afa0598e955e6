// Follows a position with a tween of `speed` seconds that starts again whenever the target has moved.
// The offset counts from the target's first move on.
#pragma once

#include "library/motion/FollowBehaviour.h"
#include "library/motion/UpdateType.h"

namespace Tolva::Packages {

class TweenFollow final : public Ticking<FollowBehaviour> {
public:
    engine::Ease ease = engine::Ease::OutQuad;

    void Follow(engine::Transform& newTarget, engine::Vector3 posOffset, engine::Vector3 rotOffset) override;
    // The object stops where it is.
    void UnFollow() override;

    void OnDestroy() override { tween.Kill(); }

private:
    void Tick() override;

    engine::Tween tween;
    engine::Vector3 targetLastPos{0};
};

}  // namespace Tolva::Packages
