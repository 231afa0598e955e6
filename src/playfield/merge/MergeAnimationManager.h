// The dance of a merge: the balls gather in a ring, spiral into its centre and go up in a burst.
#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "template/Singleton.h"

class MergeParticleController;

class MergeAnimationManager : public Tolva::Singleton<MergeAnimationManager> {
public:
    engine::Ref<engine::Transform> rotateCenter;
    engine::Ref<MergeParticleController> mergeParticleController;
    float distanceFromCenter = 1;
    float moveCenterTime = 1;
    float rotateTime = 2;
    // In full turns.
    float rotateMultiplier = 10;
    engine::Ease rotateEase = engine::Ease::InQuad;

    // The objects are left as children of the centre.
    void Animate(engine::Color color, std::span<const engine::Ref<engine::Transform>> objects,
                 const engine::Handler<>& endAction);
    // Joins the objects' moves to their places in the ring to a sequence.
    void SetPositions(engine::Tween sequence, std::span<const engine::Ref<engine::Transform>> objects) const;

private:
    engine::Tween Spin();
};
