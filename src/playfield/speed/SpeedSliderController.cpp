/*
 * Eases the slider toward the last percentage that SpeedManager published, and lets the slider's
 * own value, not the target, decide whether the sign shows.
 */
#include "playfield/speed/SpeedSliderController.h"

#include "engine/canvas/Slider.h"
#include "engine/core/Time.h"
#include "playfield/speed/SpeedManager.h"

using namespace engine;

float SpeedSliderController::CurrentPercent() const {
    return speedSlider->Value();
}

void SpeedSliderController::ChangeSliderValue(float value) const {
    EnableMaxText(value >= maxRange.y && value <= maxRange.x);
    speedSlider->SetValue(value);
}

void SpeedSliderController::OnStart() {
    SpeedManager::Instance()->SpeedPercentChanged.Add({this, &SpeedSliderController::ChangeTargetPercent});
}

void SpeedSliderController::OnUpdate() {
    if (std::abs(CurrentPercent() - targetPercent) > 0.01f) {
        // At a changeSpeed of 10, a frame of 0.02 s closes a fifth of the gap.
        ChangeSliderValue(Lerp(CurrentPercent(), targetPercent, Time::Delta() * changeSpeed));
    }
}
