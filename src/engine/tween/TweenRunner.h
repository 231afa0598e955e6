// Owns the tweens, and advances those of each place in the frame in the order in which they were started.
#pragma once

#include <array>
#include <deque>
#include <vector>

#include "engine/tween/TweenState.h"

namespace engine {

class TweenRunner {
public:
    Tween Start(TweenState state);
    // The tween joins the end of the other place's order.
    void MoveTo(const Ref<TweenState>& tween, TweenUpdate update);
    void Advance(TweenUpdate update);
    void Kill(const Object& target, bool complete);
    bool IsPlaying(const Object& target) const;

private:
    // The life first: every frame reads it with the first of the state.
    struct Slot {
        Lifespan life;
        TweenState state;
    };
    // An empty use holds its place until the next recycling; one without a slot has left for another list.
    struct Use {
        Slot* slot;
        Ref<TweenState> state;
    };
    using Uses = std::vector<Use>;

    static bool Drives(const Use& use, const Object& target);
    Uses& UsesOf(TweenUpdate update) { return uses[static_cast<std::size_t>(update)]; }
    void Recycle();

    std::deque<Slot> slots;
    std::vector<Slot*> spare;
    // By TweenUpdate, so that a place in the frame that no tween asks for costs nothing.
    std::array<Uses, 3> uses;
};

}  // namespace engine
