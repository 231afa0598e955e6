/*
 * Turns the progress points into a share of the points needed and moves the slider to it.
 * SetSlider runs when the game has loaded and whenever LevelProgressManager reports a change, and
 * reads the points and the target afresh each time.
 */
#include "economy/progress/LevelProgressBarManager.h"

#include <algorithm>

#include "economy/progress/LevelProgressManager.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Slider.h"
#include "template/events/Events.h"

using namespace engine;

void LevelProgressBarManager::SetSlider() {
    // Even a target of 0 is only met by the first point.
    const float needed = std::max(levelProgressManager->NeededPoint(), 1.0f);
    const float points = levelProgressManager->GetPoint();
    // 10 of 40 points give 0.25; an opened stage counts as full whatever points it has saved.
    const float share = levelProgressManager->IsStageOpened() ? 1 : points / needed;
    if (share >= 1) {
        EnableProgressBar(false);
    }
    SetSliderValue(share);
}

void LevelProgressBarManager::SetSliderValue(float targetValue) const {
    // The running move is completed first, so that two tweens do not pull at the slider when
    // points come quickly.
    Tweens::Kill(*progressSlider, true);
    Tweens::SliderValue(*progressSlider, targetValue, 0.2f);
}

void LevelProgressBarManager::EnableProgressBar(bool enable) const {
    progressSlider->GetObject().SetActive(enable);
    Raise<ProgressBarActivityChanged>(enable);
}

void LevelProgressBarManager::OnEnable() {
    Listen(levelProgressManager->ProgressChanged, &LevelProgressBarManager::SetSlider);
    Listen(On<GameLoadFinished>(), &LevelProgressBarManager::SetSlider);
}
