#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Shared.h"

namespace engine {

float Time::Delta() {
    const Time& time = Shared<Time>();
    return time.inFixedStep ? kFixedDelta : time.delta;
}

float Time::UnscaledDelta() {
    return Shared<Time>().unscaledDelta;
}

double Time::Now() {
    return Shared<Time>().now;
}

double Time::Realtime() {
    return Shared<Time>().realtime;
}

std::int64_t Time::FrameCount() {
    return Shared<Time>().frames;
}

float Time::Scale() {
    return Shared<Time>().scale;
}

void Time::SetScale(float scale) {
    Shared<Time>().scale = std::max(0.0f, scale);
}

void Time::BeginFrame(float realSeconds) {
    unscaledDelta = std::clamp(realSeconds, 0.0f, kLongestFrame);
    delta = unscaledDelta * scale;
    now += delta;
    realtime += std::max(0.0f, realSeconds);
    ++frames;
}

bool Time::BeginFixedStep() {
    inFixedStep = static_cast<double>(fixedSteps + 1) * kFixedDelta <= now;
    fixedSteps += inFixedStep ? 1 : 0;
    return inFixedStep;
}

}  // namespace engine
