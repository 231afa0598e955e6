/*
 * Keeps a scaled and a real clock, both moved once a frame by BeginFrame. BeginFixedStep is then
 * repeated until it returns false, which lets the fixed steps catch up with the scaled clock.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Shared.h"

namespace engine {

Time::~Time() {
    if (current == this) {
        current = nullptr;
    }
}

Time& Time::Running() {
    return current != nullptr ? *current : Shared<Time>();
}

float Time::Delta() {
    const Time& time = Running();
    return time.inFixedStep ? kFixedDelta : time.delta;
}

float Time::UnscaledDelta() {
    return Running().unscaledDelta;
}

double Time::Now() {
    return Running().now;
}

double Time::Realtime() {
    return Running().realtime;
}

std::int64_t Time::FrameCount() {
    return Running().frames;
}

float Time::Scale() {
    return Running().scale;
}

void Time::SetScale(float scale) {
    Running().scale = std::max(0.0f, scale);
}

void Time::BeginFrame(float realSeconds) {
    // At scale 1, a frame of 2 seconds moves game time by a third of a second, but realtime by all
    // 2.
    unscaledDelta = std::clamp(realSeconds, 0.0f, kLongestFrame);
    delta = unscaledDelta * scale;
    now += delta;
    realtime += std::max(0.0f, realSeconds);
    ++frames;
}

bool Time::BeginFixedStep() {
    // With now at 0.05, two steps fit, ending near 0.02 and 0.04. The third needs 0.06, so the
    // flag clears and Delta gives the frame's length again.
    inFixedStep = static_cast<double>(fixedSteps + 1) * kFixedDelta <= now;
    fixedSteps += inFixedStep ? 1 : 0;
    return inFixedStep;
}

}  // namespace engine
