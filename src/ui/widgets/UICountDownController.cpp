/*
 * Runs a timer up to the required time and shows what remains of it. Starting and stopping pass
 * through one switch, which also shows or hides the text, and the signals are raised after it. A
 * step that finds the time used up stops the count, and any other step adds time and then
 * refreshes image and text.
 */
#include "ui/widgets/UICountDownController.h"

#include <fmt/core.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "ui/widgets/ButtonClickAnimation.h"

using namespace engine;

namespace {

constexpr int kUrgentSeconds = 10;

// Zero parts are dropped from the front only: 3600 gives 01:00:00 and 60 gives 01:00.
std::string ClockText(int total) {
    const int seconds = total % 60;
    const int minutes = total / 60 % 60;
    const int hours = total / 3600 % 60;
    if (hours != 0) {
        return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    }
    return minutes != 0 ? fmt::format("{:02}:{:02}", minutes, seconds) : fmt::format("{:02}", seconds);
}

}  // namespace

void UICountDownController::StartCountDown(float startTime, float totalTimeInSec) {
    timer = startTime;
    requiredTime = totalTimeInSec;
    SetCounting(true);
    CountDownStarted();
}

void UICountDownController::StopCountDown() {
    SetCounting(false);
    CountDownFinished();
}

void UICountDownController::DisableImage() {
    SetCounting(false);
}

void UICountDownController::SetCountDownImageFillAmount(float amount) {
    if (countDownImage) {
        countDownImage->fillAmount = Clamp01(amount);
    }
}

void UICountDownController::TimerChanged() {
    // Both times lose their fractions first, so 90.9 required and 60.2 passed leave 30.
    const int secondsLeft = SaturateToInt(std::trunc(requiredTime) - std::trunc(timer));
    SetText(ClockText(secondsLeft), secondsLeft < kUrgentSeconds);
}

void UICountDownController::SetText(std::string_view text, bool animate) {
    // An unchanged text ends here, so the pulse comes once for each new text and not in every
    // step.
    if (!countDownText || countDownText->GetText() == text) {
        return;
    }
    countDownText->SetText(text);
    if (animate && animator) {
        animator->Animate();
    }
}

void UICountDownController::OnFixedUpdate() {
    if (!countDown) {
        return;
    }
    if (timer >= requiredTime) {
        StopCountDown();
        timer = 0;
        return;
    }
    timer += Time::Delta();
    // Full at 0 and empty at the required time: 30 of 90 seconds leave two thirds.
    SetCountDownImageFillAmount(InverseLerp(requiredTime, 0, timer));
    TimerChanged();
}

void UICountDownController::SetCounting(bool counting) {
    countDown = counting;
    if (countDownText) {
        countDownText->SetEnabled(counting);
    }
}
