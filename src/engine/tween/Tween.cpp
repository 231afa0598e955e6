/*
 * Sets up and steers a TweenState through a handle that may outlive it. Most setters go through
 * With, which writes only while the state is alive and returns the handle, so that calls can be
 * chained. Append, Join and AppendCallback come down to Insert, which links a step into the
 * sequence's chain. Insert measures a step once, so later changes to its delay, laps or duration
 * do not lengthen the sequence.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Shared.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

template <class Field, class Value>
Tween Tween::With(Field TweenState::*field, Value value) const {
    if (state) {
        state.Get()->*field = std::move(value);
    }
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With(&TweenState::ease, ease);
}

Tween Tween::SetDelay(float seconds) const {
    return With(&TweenState::delay, std::max(0.0f, seconds));
}

// Zero laps count as one; a negative number makes Length infinite.
Tween Tween::SetLoops(int laps, LoopType type) const {
    return With(&TweenState::laps, laps == 0 ? 1 : laps).With(&TweenState::loopType, type);
}

Tween Tween::SetUpdate(TweenUpdate update) const {
    Shared<TweenRunner>().MoveTo(state, update);
    return *this;
}

Tween Tween::KeepWhenComplete() const {
    return With(&TweenState::keptWhenComplete, true);
}

Tween Tween::OnUpdate(Handler<> handler) const {
    return With(&TweenState::onUpdate, std::move(handler));
}

Tween Tween::OnComplete(Handler<> handler) const {
    return With(&TweenState::onComplete, std::move(handler));
}

Tween Tween::Append(Tween step) const {
    return Insert(state ? state->duration : 0, step);
}

Tween Tween::Join(Tween step) const {
    return Insert(state && state->lastStep ? state->lastStep->startsAt : 0, step);
}

// With 3 seconds filled, appending a 2-second step starts it at 3 and makes the duration 5.
// Joining a 1-second step then starts it at 3 too, and the duration stays 5.
Tween Tween::Insert(float atSeconds, Tween step) const {
    if (!state || !step.state) {
        // Without its sequence the step would otherwise play on its own.
        step.Kill();
        return *this;
    }
    if (step.state->laps < 0 || step.state->sequence) {
        throw std::invalid_argument("a step of a sequence must have an end, and no other sequence");
    }
    // From here on the runner passes the step over, and the sequence shows it instead.
    step.state->sequence = state;
    step.state->startsAt = atSeconds;
    (state->lastStep ? state->lastStep->nextStep : state->firstStep) = step.state;
    state->lastStep = step.state;
    return With(&TweenState::duration, std::max(state->duration, atSeconds + step.state->Length()));
}

// A callback is a step of no length, which completes as soon as it is shown at or after its start.
Tween Tween::AppendCallback(Handler<> handler) const {
    return Append(Tweens::Sequence(Target()).OnComplete(std::move(handler)));
}

bool Tween::IsAlive() const {
    return static_cast<bool>(Target());
}

bool Tween::IsPlaying() const {
    return IsAlive() && !state->complete;
}

void Tween::Kill(bool complete) const {
    if (complete && IsPlaying() && state->laps > 0) {
        state->Show(state->Length());
    }
    // Asked again, since Show may have completed the tween and so emptied the Ref.
    if (state && state->sequence) {
        // A step keeps its place in the chain.
        state->complete = true;
    } else if (state) {
        state->Kill();
    }
}

void Tween::Reaim(Vector3 end, float seconds) const {
    if (state) {
        state->end = ToChannels(end);
        state->duration = seconds < 0 ? state->duration : seconds;
        state->elapsed = 0;
        // Makes Show read the start value afresh, and keeps a Show that is under way from
        // completing the tween.
        state->begun = false;
        state->complete = false;
    }
}

Ref<const Object> Tween::Target() const {
    return state ? state->target : nullptr;
}

}  // namespace engine
