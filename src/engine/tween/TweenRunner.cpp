/*
 * Keeps tweens in pooled slots and lists them by their place in the frame. Start fills a spare
 * slot and adds a use to a list; Advance walks one list and shows each tween at its new elapsed
 * time. Killing a tween renews its slot's life, which empties every Ref to it but leaves the use
 * in place, so a list never shrinks while handlers run in a walk. Recycle, after each Normal
 * advance, drops the empty uses and makes their slots spare again.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/core/Guard.h"
#include "engine/core/Time.h"

namespace engine {

Tween TweenRunner::Start(TweenState state) {
    if (spare.empty()) {
        // A batch at a time, so that a slowly rising peak does not allocate frame after frame.
        for (std::size_t more = std::max<std::size_t>(slots.size(), 256); more > 0; --more) {
            // A deque does not move its elements when it grows at the end, so the pointers to
            // earlier slots stay good.
            spare.push_back(&slots.emplace_back());
        }
        // Room for every slot, so that Recycle can hand them back without allocating.
        spare.reserve(slots.size());
        for (Uses& list : uses) {
            list.reserve(slots.size());
        }
    }
    Slot& slot = *spare.back();
    spare.pop_back();
    slot.state = std::move(state);
    slot.state.life = &slot.life;
    Uses& list = UsesOf(slot.state.update);
    // Tied to the slot's present life, so a handle to an earlier tween stays empty when its slot
    // is reused.
    list.push_back({&slot, {&slot.state, slot.life.Current()}});
    return Tween(list.back().state);
}

void TweenRunner::MoveTo(const Ref<TweenState>& tween, TweenUpdate update) {
    if (!tween || tween->update == update) {
        return;
    }
    Uses& from = UsesOf(tween->update);
    // From the back, since a tween is mostly given its place as it is made.
    const auto use =
        std::ranges::find(from.rbegin(), from.rend(), tween.Get(), [](const Use& each) { return each.state.Get(); });
    // Copied before it is cleared. The null slot left behind stops Recycle from handing out a slot
    // that is still in use.
    UsesOf(update).push_back(*use);
    *use = {nullptr, nullptr};
    tween->update = update;
}

void TweenRunner::Advance(TweenUpdate update) {
    const Uses& list = UsesOf(update);
    const float seconds = Time::Delta();
    // By index, since a handler may start more; those wait for the next advance.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        // A copy, since a handler that starts a tween may make the list grow and move its
        // elements.
        const Ref<TweenState> tween = list[i].state;
        if (!tween || tween->sequence) {
            continue;
        }
        if (!tween->target) {
            tween->Kill();
        } else if (!tween->complete) {
            // Taken beforehand, since a tween that is killed can no longer be asked for its
            // target.
            const Ref<const Object> target = tween->target;
            try {
                tween->elapsed += seconds;
                tween->Show(tween->elapsed);
            } catch (...) {
                // Killed so that a failing handler is not called again next frame; the other
                // tweens still advance.
                Tween(tween).Kill();
                ReportCallbackFailure(target, "a tween");
            }
        }
    }
    if (update == TweenUpdate::Normal) {
        Recycle();
    }
}

void TweenRunner::Kill(const Object& target, bool complete) {
    for (const Uses& list : uses) {
        // The count is taken first, so tweens that completion handlers add to this list are left
        // alone.
        for (std::size_t i = 0, count = list.size(); i < count; ++i) {
            if (Drives(list[i], target)) {
                Tween(list[i].state).Kill(complete);
            }
        }
    }
}

bool TweenRunner::IsPlaying(const Object& target) const {
    return std::ranges::any_of(uses, [&](const Uses& list) {
        return std::ranges::any_of(list, [&](const Use& use) { return Drives(use, target) && !use.state->complete; });
    });
}

bool TweenRunner::Drives(const Use& use, const Object& target) {
    return use.state && use.state->target.Get() == &target && !use.state->sequence;
}

void TweenRunner::Recycle() {
    for (Uses& list : uses) {
        std::erase_if(list, [this](const Use& use) {
            if (!use.state && use.slot) {
                // Lets go of the handlers and what they captured now, not when the slot is next
                // used.
                use.slot->state = {};
                spare.push_back(use.slot);
            }
            return !use.state;
        });
    }
}

}  // namespace engine
