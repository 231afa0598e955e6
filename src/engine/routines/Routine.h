// A function that waits across frames. It does nothing until a component starts it or another routine awaits it.
// Take parameters by value, and never write one as a lambda with captures: the routine outlives the call.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/Lifespan.h"
#include "engine/core/Pooled.h"

namespace engine {

enum class ResumePoint { Update, EndOfFrame };

// The base of what a routine can wait for.
class Wait {
public:
    explicit Wait(ResumePoint point = ResumePoint::Update) : point(point) {}
    virtual ~Wait() = default;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        Begin();
        routine.promise().SuspendOn(*this);
    }
    void await_resume() const {}

    bool IsOverAt(ResumePoint at) const;

private:
    virtual bool IsOver() const { return true; }
    void Begin();

    ResumePoint point;
    std::int64_t frame = 0;
};

// Until the next frame's routines run.
struct NextFrame : Wait {
    NextFrame() : Wait(ResumePoint::Update) {}
};

// Until this frame has been drawn.
struct WaitForEndOfFrame : Wait {
    WaitForEndOfFrame() : Wait(ResumePoint::EndOfFrame) {}
};

// Scaled time, and at least until the next frame.
class WaitForSeconds : public Wait {
public:
    explicit WaitForSeconds(float seconds);

private:
    bool IsOver() const override;

    double end;
};

// Goes on counting while game time is stopped.
class WaitForSecondsRealtime : public Wait {
public:
    explicit WaitForSecondsRealtime(float seconds);

private:
    bool IsOver() const override;

    double end;
};

// Asks at once, and then in every frame.
template <class Condition>
class WaitUntil : public Wait {
public:
    explicit WaitUntil(Condition condition) : condition(std::move(condition)) {}

    bool await_ready() const { return IsOver(); }

private:
    bool IsOver() const override { return static_cast<bool>(condition()); }

    Condition condition;
};

class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine();

    // Awaiting a routine runs it to its end as part of the awaiting one, and passes on what it throws.
    bool await_ready() const { return false; }
    bool await_suspend(Frame outer);
    void await_resume() const;

private:
    friend class RoutineRunner;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

// Pooled, so that starting a routine does not allocate in ordinary play.
class Routine::promise_type : public Pooled {
public:
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    void SuspendOn(const Wait& on) { wait = &on; }

private:
    friend Routine;
    friend class RoutineRunner;

    bool IsDue(ResumePoint point) const;
    // Runs on to the next wait or the end.
    void Resume();

    // A suspended routine is held up by one of these two.
    const Wait* wait = nullptr;
    Frame inner;
    Lifespan run;
    std::exception_ptr failure;
};

// Names one run of a routine. It stays safe to use after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const { return run.IsAlive() && owner.IsAlive(); }
    // A routine that stops itself goes on to its next wait.
    void Stop() const;

private:
    friend class RoutineRunner;
    RoutineHandle(Lifespan::Watch run, Lifespan::Watch owner) : run(run), owner(owner) {}

    Lifespan::Watch run;
    Lifespan::Watch owner;
};

}  // namespace engine
