/*
 * Drives a camera's noise: a shake sets strength, frequency and a countdown, replacing any shake
 * still running, and frames after the countdown hold the strength at zero.
 */
#include "playfield/view/CameraController.h"

#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"

using namespace engine;

void CameraController::Shake(float magnitude, float frequency, float time) {
    virtualCam->noise = {.amplitudeGain = magnitude, .frequencyGain = frequency};
    shaketimer = time;
}

void CameraController::OnUpdate() {
    if (shaketimer > 0) {
        shaketimer -= Time::Delta();
    } else {
        virtualCam->noise.amplitudeGain = 0;
    }
}
