// A ball jumps when it is born, moves to another couple or takes up its run again. Its model does not: it glides after
// the ball. Only the picture is touched, never where the ball really is.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class BallMovementController;
class Spring;

class BallGlide : public engine::Component {
public:
    engine::Ref<BallMovementController> movement;

private:
    // With the movement, what a frame reads once the model has caught up, side by side.
    engine::Ref<Spring> lane;
    engine::Vector3 shownAt{0};
    // From 0 at the jump to 1 when the model has caught up.
    float progress = 1;
    bool wasMoving = false;

public:
    // The child of the ball that holds its model.
    engine::Ref<engine::Transform> body;
    // Where a new ball is first seen. It swells to its size from there.
    engine::Vector3 birthplace{0};
    // Balls that are taken off their path for a merge swell, to stand out from the rest.
    float mergingSize = 1.7f;
    float seconds = 0.6f;

    void OnEnable() override;
    void OnLateUpdate() override;

private:
    // Nothing else tweens the model, so this is all that a new swell has to stop.
    engine::Tween swelling;
    engine::Vector3 jump{0};
};
