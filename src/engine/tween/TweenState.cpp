#include "engine/tween/TweenState.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();

Vector4 ValueAt(const TweenState& tween, float share) {
    if (share == 1) {
        return tween.end;
    }
    Vector4 way = tween.end - tween.start;
    if (tween.blend == TweenBlend::ShortestAngles) {
        way = {ShortestAngle(way.x), ShortestAngle(way.y), ShortestAngle(way.z), 0};
    }
    return tween.start + way * share;
}

// A step's callback may kill the sequence, and the chain then ends by itself.
void ShowSteps(const TweenState& sequence, double time) {
    for (Ref<TweenState> step = sequence.firstStep; step;) {
        const Ref<TweenState> next = step->nextStep;
        if (!step->complete) {
            step->Show(time - step->startsAt);
        }
        step = next;
    }
}

void RewindSteps(const TweenState& sequence) {
    for (Ref<TweenState> step = sequence.firstStep; step; step = step->nextStep) {
        step->complete = false;
        step->lap = 0;
        RewindSteps(*step);
    }
}

// The handler is set aside for the call: should it complete the tween, it would be called again without end.
void ReportUpdate(TweenState& tween) {
    if (tween.onUpdate) {
        Handler<> handler = std::exchange(tween.onUpdate, nullptr);
        handler();
        if (!tween.onUpdate) {
            tween.onUpdate = std::move(handler);
        }
    }
}

}  // namespace

float TweenState::Length() const {
    return laps < 0 ? kEndless : delay + duration * static_cast<float>(laps);
}

void TweenState::Show(double time) {
    if (time < delay) {
        return;
    }
    if (!std::exchange(begun, true)) {
        read(start);
    }
    const Lifespan::Watch alive = life->Current();
    const bool atEnd = time >= Length() || duration == 0;
    const double played = atEnd ? std::max(laps, 1) : (time - delay) / duration;
    const double presentLap = atEnd ? played - 1 : std::floor(played);
    const auto share = static_cast<float>(played - presentLap);

    if (std::exchange(lap, presentLap) != presentLap) {
        ShowSteps(*this, kEndless);
        RewindSteps(*this);
    }
    ShowSteps(*this, atEnd ? kEndless : share * duration);
    const bool backwards = loopType == LoopType::Yoyo && std::fmod(presentLap, 2) == 1;
    write(ValueAt(*this, Eased(ease, backwards ? 1 - share : share)));
    if (alive.IsAlive()) {
        ReportUpdate(*this);
    }
    // The update handler may have completed the tween already, or re-aimed it.
    if (atEnd && alive.IsAlive() && begun && !complete) {
        complete = true;
        // Gone before the call: the handler may start the target's next tween, or kill all that it has.
        if (!keptWhenComplete && !sequence) {
            Kill();
        }
        onComplete();
    }
}

void TweenState::Kill() {
    for (Ref<TweenState> step = firstStep; step;) {
        TweenState& killed = *step;
        step = killed.nextStep;
        killed.Kill();
    }
    life->Renew();
}

}  // namespace engine
