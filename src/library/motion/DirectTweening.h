// Moves with eased tweens. A point and its angles are taken in the parent's space, and an object is met in the world's.
// A chase whose target is destroyed stops without completing.
#pragma once

#include "library/motion/MovementBehaviour.h"

namespace Tolva::Packages {

class DirectTweening final : public MovementBehaviour {
public:
    // `duration` is then a speed, in units and in degrees a second. A chase always takes it as a time.
    bool isSpeedBased = false;
    float duration = 1;
    engine::Ease ease = engine::Ease::OutQuad;

    // Unless it is a chase, `onStart` waits until the tweens first advance.
    void MoveTo(engine::Vector3 point, engine::Vector3 eulerAngles, Callback onStart, Callback onUpdate,
                Callback onComplete) override;
    void MoveTo(engine::Transform& destination, engine::Vector3 posOffset, Callback onStart, Callback onUpdate,
                Callback onComplete) override;

    // For the running move, unless it is a chase.
    void SetUpdateType(UpdateType type) { _moveSequence.SetUpdate(ToTweenUpdate(type)); }
    // Ends the move where the object is, and reports the arrival.
    void Reached();

private:
    void Tick() override;
    void Stop();
    float TimeToCover(engine::Vector3 way) const;
    float TimeToTurn(engine::Vector3 fromAngles, engine::Vector3 toAngles) const;
    void Play(engine::Tween position, engine::Tween rotation, Callback onStart);
    void Chase(engine::Transform& destination);

    engine::Tween _moveSequence;
    engine::Ref<engine::Transform> followTarget;
    engine::Vector3 targetLastPos{0};
    engine::Quaternion targetLastRot = engine::kNoRotation;
    engine::Tween tween;
    engine::Tween tweenRot;
};

}  // namespace Tolva::Packages
