// Names one tween or sequence. It plays from the moment it is made, lands exactly on its end value, and ends with its
// target. The name stays safe to use afterwards: every operation on a tween that is gone does nothing.
#pragma once

#include "engine/core/Handler.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

struct TweenState;

// Where in the frame a tween advances.
enum class TweenUpdate : std::uint8_t { Normal, Fixed, Late };
// Yoyo plays every second lap backwards; a sequence always restarts.
enum class LoopType : std::uint8_t { Restart, Yoyo };

class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    // Out-quad unless set.
    Tween SetEase(Ease ease) const;
    // The start value is read when the delay is over.
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int laps, LoopType type = LoopType::Restart) const;
    Tween SetUpdate(TweenUpdate update) const;
    // Stays after its end, so that it can be re-aimed, until it is killed or its target is destroyed.
    Tween KeepWhenComplete() const;

    // Given a lambda, these make the tween's target its owner. Each replaces the one set before.
    Tween OnUpdate(Handler<> handler) const;
    Tween OnComplete(Handler<> handler) const;
    template <std::invocable Operation>
    Tween OnUpdate(Operation operation) const {
        return OnUpdate(Handler<>(Target(), std::move(operation)));
    }
    template <std::invocable Operation>
    Tween OnComplete(Operation operation) const {
        return OnComplete(Handler<>(Target(), std::move(operation)));
    }

    // For a sequence, which takes the step over: set the step up first. Join starts it with the step before.
    Tween Append(Tween step) const;
    Tween Join(Tween step) const;
    Tween AppendCallback(Handler<> handler) const;
    template <std::invocable Operation>
    Tween AppendCallback(Operation operation) const {
        return AppendCallback(Handler<>(Target(), std::move(operation)));
    }

    bool IsAlive() const;
    // Alive and not yet complete.
    bool IsPlaying() const;
    // With `complete`, it first jumps to its end and runs its completion handler, unless it loops for ever.
    void Kill(bool complete = false) const;
    // Plays again, delay included, from the present value to a new end; a negative time keeps the duration.
    void Reaim(Vector3 end, float seconds = -1) const;

private:
    friend class TweenRunner;
    explicit Tween(Ref<TweenState> state) : state(state) {}

    Ref<const Object> Target() const;
    Tween Insert(float atSeconds, Tween step) const;
    template <class Field, class Value>
    Tween With(Field TweenState::*field, Value value) const;

    Ref<TweenState> state;
};

}  // namespace engine
