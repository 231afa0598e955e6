#include "library/diagnostics/FPSCounter.h"

#include <fmt/format.h>

#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using namespace engine;

namespace Tolva::Utilities {
namespace {

constexpr float kHighestRate = 300;
// Sixty frames of a sixtieth add up to a hair under 60 in single precision, which must not read as 59.
constexpr float kRoundingSlack = 1e-3f;

}  // namespace

void FPSCounter::OnStart() {
    text = GetComponent<Text>();
    if (!text) {
        Log::Warning("FPSCounter needs a text component on its object.");
    }
    timeLeft = updateInterval;
}

void FPSCounter::OnUpdate() {
    if (!text || Time::Delta() <= 0) {
        return;
    }
    framesDrawnInTheInterval += 1;
    framesAccumulated += Time::Scale() / Time::Delta();
    timeLeft -= Time::Delta();
    if (timeLeft <= 0) {
        CloseInterval();
        Show();
    }
}

void FPSCounter::CloseInterval() {
    currentFPS =
        SaturateToInt(std::clamp(framesAccumulated / framesDrawnInTheInterval + kRoundingSlack, 0.0f, kHighestRate));
    framesAccumulated = 0;
    framesDrawnInTheInterval = 0;
    timeLeft = updateInterval;
    ++totalFrames;
    average += (currentFPS - average) / totalFrames;
}

// The texts are short enough to be made without an allocation.
void FPSCounter::Show() {
    if (mode == Modes::InstantAndMovingAverage) {
        text->SetText(fmt::format("{:02} / {:02}", currentFPS, average));
    } else {
        text->SetText(fmt::format("{:02}", mode == Modes::Instant ? currentFPS : average));
    }
}

}  // namespace Tolva::Utilities
