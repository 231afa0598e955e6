/*
 * Runs routines as a chain of suspended coroutines, linked by `inner` from the awaiting one to the
 * awaited one. Whether the chain may go on depends on the wait at its far end, which IsDue reaches
 * by following the links. Resume then runs the innermost coroutine first and works outward as they
 * finish.
 */
#include "engine/routines/Routine.h"

#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/routines/RoutineRunner.h"

namespace engine {

void Wait::Begin() {
    frame = Time::FrameCount();
}

// A wait on Update begun in frame 10 is over in frame 11 at the earliest, while one on EndOfFrame
// can be over in frame 10 itself.
bool Wait::IsOverAt(ResumePoint at) const {
    return at == point && (point != ResumePoint::Update || Time::FrameCount() > frame) && IsOver();
}

WaitForSeconds::WaitForSeconds(float seconds) : end(Time::Now() + seconds) {}

bool WaitForSeconds::IsOver() const {
    return Time::Now() >= end;
}

WaitForSecondsRealtime::WaitForSecondsRealtime(float seconds) : end(Time::Realtime() + seconds) {}

bool WaitForSecondsRealtime::IsOver() const {
    return Time::Realtime() >= end;
}

Routine::~Routine() {
    if (frame) {
        frame.destroy();
    }
}

bool Routine::await_suspend(Frame outer) {
    frame.resume();
    if (!frame.done()) {
        outer.promise().inner = frame;
    }
    // False lets the outer routine run straight on, so awaiting a routine that ends without a wait
    // costs no frame.
    return !frame.done();
}

void Routine::await_resume() const {
    if (frame.promise().failure) {
        std::rethrow_exception(frame.promise().failure);
    }
}

bool Routine::promise_type::IsDue(ResumePoint point) const {
    return inner ? inner.promise().IsDue(point) : wait != nullptr && wait->IsOverAt(point);
}

void Routine::promise_type::Resume() {
    if (inner) {
        inner.promise().Resume();
        if (!inner.done()) {
            return;
        }
    }
    // Both are cleared before the body runs on, since it sets them afresh at its next wait.
    inner = {};
    wait = nullptr;
    Frame::from_promise(*this).resume();
}

void RoutineHandle::Stop() const {
    if (IsRunning()) {
        Shared<RoutineRunner>().Stop(run);
    }
}

}  // namespace engine
