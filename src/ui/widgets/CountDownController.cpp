/*
 * Counts time up to a limit, frame by frame, and shows the share that has passed as the image's
 * fill.
 */
#include "ui/widgets/CountDownController.h"

#include "engine/canvas/Image.h"
#include "engine/core/Time.h"

using namespace engine;

void CountDownController::StartTimer(float newTime, const Handler<>& startMethod) {
    time = newTime;
    if (startMethod) {
        callbacks.Add(startMethod);
    }
    ShowImage(true);
    start = true;
}

void CountDownController::SetImagePercent(float percent) const {
    if (countDownImage) {
        countDownImage->fillAmount = Clamp01(percent);
    }
}

void CountDownController::OnUpdate() {
    if (!start) {
        return;
    }
    // Tested before time is added, so a time of 0 finishes here and is not divided by.
    if (timer >= time) {
        Finish();
    } else {
        timer += Time::Delta();
        SetImagePercent(timer / time);
    }
}

void CountDownController::Finish() {
    callbacks();
    timer = 0;
    callbacks.Clear();
    start = false;
    ShowImage(false);
}

void CountDownController::ShowImage(bool shown) const {
    if (countDownImage) {
        countDownImage->SetEnabled(shown);
    }
}
