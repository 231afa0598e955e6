/*
 * Animates the button on each progress signal and shows its text while the progress bar is
 * inactive.
 */
#include "economy/progress/NextLevelButton.h"

#include "economy/progress/LevelProgressManager.h"
#include "template/events/Events.h"
#include "ui/widgets/ButtonClickAnimation.h"

using namespace engine;

void NextLevelButton::ProgressChanged() {
    if (animComp) {
        animComp->Animate();
    }
}

void NextLevelButton::OnCreate() {
    animComp = GetComponent<ButtonClickAnimation>();
}

void NextLevelButton::OnEnable() {
    // A scene may have no progress manager; the button then still follows the bar's activity.
    if (const Ref<LevelProgressManager> progressManager = LevelProgressManager::Instance()) {
        Listen(progressManager->ProgressChanged, &NextLevelButton::ProgressChanged);
    }
    Listen(On<ProgressBarActivityChanged>(), &NextLevelButton::ProgressActivityChanged);
}
