// Flies its object somewhere once, and reports the arrival. A new move ends the one before it, which then never
// completes. Any of the three callbacks may be empty, and any may start the next move.
#pragma once

#include "engine/core/Component.h"
#include "library/motion/UpdateType.h"

namespace Tolva::Packages {

class MovementBehaviour : public Ticking<engine::Component> {
public:
    using Callback = engine::Handler<>;

    // This near counts as arrived. A body trails a moving target by one physics step, so allow for that.
    float reachDistance = 0.1f;
    // Set by a move to an object, and kept until the next such move.
    engine::Vector3 positionOffset{0};
    // Whether a move to an object chases it, or heads for where it stood at the call.
    bool isTargetMoving = false;

    virtual void MoveTo(engine::Vector3 point, engine::Vector3 eulerAngles, Callback onStart, Callback onUpdate,
                        Callback onComplete) = 0;
    virtual void MoveTo(engine::Transform& destination, engine::Vector3 posOffset, Callback onStart, Callback onUpdate,
                        Callback onComplete) = 0;

protected:
    // The callbacks of the move that runs from now on.
    void BeginMove(Callback onUpdate, Callback onComplete) {
        move.Renew();
        OnUpdateCallback = std::move(onUpdate);
        OnCompleteCallback = std::move(onComplete);
    }

    // False when the listener has ended or replaced the move.
    bool ReportProgress() {
        const engine::Lifespan::Watch reported = move.Current();
        OnUpdateCallback();
        return reported.IsAlive();
    }

    void ReportArrival() {
        const Callback onComplete = OnCompleteCallback;
        BeginMove(nullptr, nullptr);
        onComplete();
    }

    bool IsWithinReach(engine::Vector3 point) const {
        return glm::distance(GetTransform().Position(), point) <= reachDistance;
    }

private:
    engine::Lifespan move;
    Callback OnUpdateCallback;
    Callback OnCompleteCallback;
};

}  // namespace Tolva::Packages
