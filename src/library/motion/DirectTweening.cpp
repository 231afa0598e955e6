/*
 * Runs a move in one of two ways. A fixed destination gets a sequence that moves and turns the
 * object together and ends through its own completion callback. A moving target gets a chase: two
 * tweens supply the share of the way, while Tick refreshes the far end and decides on arrival.
 * Each new move first calls Stop, so the two ways do not run at once.
 */
#include "library/motion/DirectTweening.h"

#include "engine/tween/Tweens.h"

using namespace engine;

namespace Tolva::Packages {

void DirectTweening::MoveTo(Vector3 point, Vector3 eulerAngles, Callback onStart, Callback onUpdate,
                            Callback onComplete) {
    Stop();
    BeginMove(std::move(onUpdate), std::move(onComplete));
    Transform& own = GetTransform();
    Play(Tweens::MoveLocal(own, point, TimeToCover(point - own.LocalPosition())),
         Tweens::RotateLocal(own, eulerAngles, TimeToTurn(own.LocalEuler(), eulerAngles)), std::move(onStart));
}

void DirectTweening::MoveTo(Transform& destination, Vector3 posOffset, Callback onStart, Callback onUpdate,
                            Callback onComplete) {
    Stop();
    BeginMove(std::move(onUpdate), std::move(onComplete));
    positionOffset = posOffset;
    if (isTargetMoving) {
        Chase(destination);
        onStart();
        return;
    }
    Transform& own = GetTransform();
    const Vector3 point = destination.Position() + posOffset;
    Play(Tweens::Move(own, point, TimeToCover(point - own.Position())),
         Tweens::Rotate(own, destination.Euler(), TimeToTurn(own.Euler(), destination.Euler())), std::move(onStart));
}

void DirectTweening::Reached() {
    // Stopping comes before the report, so a move begun during the report is not killed here.
    Stop();
    ReportArrival();
}

void DirectTweening::Stop() {
    _moveSequence.Kill();
    tween.Kill();
    tweenRot.Kill();
    followTarget = nullptr;
}

float DirectTweening::TimeToCover(Vector3 way) const {
    // As a speed, 10 units at 5 a second take 2 seconds. A duration of zero is not divided by and
    // stays a time of zero.
    return isSpeedBased && duration > 0 ? glm::length(way) / duration : duration;
}

float DirectTweening::TimeToTurn(Vector3 fromAngles, Vector3 toAngles) const {
    const Vector3 turn = toAngles - fromAngles;
    // Each axis counts its shortest turn, so going from 350 to 10 is 20 degrees, not 340.
    return TimeToCover({ShortestAngle(turn.x), ShortestAngle(turn.y), ShortestAngle(turn.z)});
}

void DirectTweening::Play(Tween position, Tween rotation, Callback onStart) {
    // Join runs the rotation beside the position. Their times may differ, and the sequence
    // completes when the longer one ends.
    _moveSequence = Tweens::Sequence(this)
                        .AppendCallback(std::move(onStart))
                        .Append(position.SetEase(ease))
                        .Join(rotation.SetEase(ease))
                        .OnUpdate([this] { ReportProgress(); })
                        .OnComplete([this] { Reached(); });
    SetUpdateType(updateType);
}

// The tweens drive the share of the way, and each tick moves the far end, so the ease keeps its shape.
void DirectTweening::Chase(Transform& destination) {
    followTarget = destination;
    targetLastPos = destination.Position() + positionOffset;
    targetLastRot = destination.Rotation();
    // `from` is fixed when the chase begins, but `targetLastPos` is read through `this` on each
    // update, so the tween follows the refreshed far end.
    tween = Tweens::Value(this, 0.0f, 1.0f, duration, [this, from = GetTransform().Position()](float share) {
        GetTransform().SetPosition(LerpUnclamped(from, targetLastPos, share));
    });
    tweenRot = Tweens::Value(this, 0.0f, 1.0f, duration, [this, from = GetTransform().Rotation()](float share) {
        GetTransform().SetRotation(glm::slerp(from, targetLastRot, share));
    });
    tween.SetEase(ease).SetUpdate(ToTweenUpdate(updateType));
    tweenRot.SetEase(ease);
}

void DirectTweening::Tick() {
    // Also the case when no chase is on; a running `_moveSequence` is left alone.
    if (!followTarget) {
        tween.Kill();
        tweenRot.Kill();
        return;
    }
    targetLastPos = followTarget->Position() + positionOffset;
    targetLastRot = followTarget->Rotation();
    const bool timeIsUp = !tween.IsPlaying();
    if (timeIsUp) {
        // The tween no longer moves the object once its time is up, so it is put on the target's
        // latest position.
        GetTransform().SetPosition(targetLastPos);
    }
    // Progress is reported first on each chasing tick. Coming within reach can end the chase
    // before its time is up.
    if (ReportProgress() && (timeIsUp || IsWithinReach(targetLastPos))) {
        Reached();
    }
}

}  // namespace Tolva::Packages
