// What a Tween names. A sequence is a tween that writes no value and has steps; a callback is a sequence with none.
#pragma once

#include "engine/tween/Tweens.h"

namespace engine {

struct TweenState {
    // What a frame reads of a running tween comes first, side by side.
    Ref<const Object> target;
    double elapsed = 0;
    double lap = 0;
    float duration = 0;
    float delay = 0;
    int laps = 1;
    Ease ease = Ease::OutQuad;
    TweenBlend blend = TweenBlend::Straight;
    LoopType loopType = LoopType::Restart;
    TweenUpdate update = TweenUpdate::Normal;
    bool keptWhenComplete = false;
    bool begun = false;
    bool complete = false;
    // Renewed to kill the tween, which makes every Ref to it none.
    Lifespan* life = nullptr;

    // A sequence's steps are a chain.
    Ref<TweenState> sequence;
    Ref<TweenState> firstStep;
    Vector4 start{0};
    Vector4 end{0};
    Handler<Vector4> write;
    Handler<> onUpdate;

    // Last, since an ordinary frame reads none of these.
    Handler<Vector4&> read;
    Handler<> onComplete;
    Ref<TweenState> lastStep;
    Ref<TweenState> nextStep;
    // Within its sequence.
    float startsAt = 0;

    // With the delay and all laps; infinite for one that loops for ever.
    float Length() const;
    // Shows the tween as it is `time` seconds after it was started, and completes it when that is its end.
    void Show(double time);
    void Kill();
};

}  // namespace engine
