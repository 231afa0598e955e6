/*
 * Start stores a routine and runs it to its first wait, and Resume later steps those whose wait is
 * over. Ending and freeing are separate: a stopped, failed or finished run has its lifespan
 * renewed, which makes its handle report that it no longer runs. Its entry and coroutine frame
 * stay until DropEnded, so a routine can stop itself while its own code is on the stack.
 */
#include "engine/routines/RoutineRunner.h"

#include <algorithm>

#include "engine/core/Guard.h"

namespace engine {

RoutineHandle RoutineRunner::Start(Routine routine, const Object& owner, Lifespan::Watch during) {
    // Taken before the routine is moved into the list, which leaves its frame handle empty.
    const RoutineHandle handle(routine.frame.promise().run.Current(), during);
    entries.push_back({std::move(routine), owner, handle});
    Step(entries.size() - 1);
    return handle;
}

void RoutineRunner::Stop(Lifespan::Watch run) {
    const auto found = std::ranges::find(entries, run, [](const Entry& entry) { return entry.handle.run; });
    if (found != entries.end()) {
        found->routine.frame.promise().run.Renew();
    }
}

void RoutineRunner::Resume(ResumePoint point) {
    // By index, since a routine may start others; those have had their first step already.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        if (!entries[i].handle.IsRunning()) {
            continue;
        }
        try {
            if (entries[i].routine.frame.promise().IsDue(point)) {
                Step(i);
            }
        } catch (...) {
            // A condition that throws ends its routine, or it would be asked again in later
            // frames.
            entries[i].routine.frame.promise().run.Renew();
            ReportCallbackFailure(entries[i].owner, "a routine's condition");
        }
    }
}

void RoutineRunner::Step(std::size_t index) {
    // Copied out because the routine may start others, and a growing list moves its entries.
    const Routine::Frame frame = entries[index].routine.frame;
    frame.promise().Resume();
    if (frame.done()) {
        frame.promise().run.Renew();
        // The body's exception was kept in the promise; await_resume throws it here, inside the
        // guard that knows the owner.
        Guard(entries[index].owner, "a routine", [&] { entries[index].routine.await_resume(); });
    }
}

void RoutineRunner::DropEnded() {
    std::erase_if(entries, [](const Entry& entry) { return !entry.handle.IsRunning(); });
}

}  // namespace engine
