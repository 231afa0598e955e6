// Owns the tweens, and advances them in the order in which they were started.
#pragma once

#include <deque>
#include <vector>

#include "engine/tween/TweenState.h"

namespace engine {

class TweenRunner {
public:
    Tween Start(TweenState state);
    // Until a tween asks for one of the other two places in the frame, they cost nothing.
    void Expect(TweenUpdate update) { onlyNormal = onlyNormal && update == TweenUpdate::Normal; }
    void Advance(TweenUpdate update);
    void Kill(const Object& target, bool complete);
    bool IsPlaying(const Object& target) const;

private:
    struct Slot {
        TweenState state;
        Lifespan life;
    };
    struct Use {
        Slot* slot;
        Ref<TweenState> state;
    };

    static bool Drives(const Use& use, const Object& target);
    void Recycle();

    std::deque<Slot> slots;
    std::vector<Slot*> spare;
    std::vector<Use> uses;
    bool onlyNormal = true;
};

}  // namespace engine
