/*
 * Runs one routine from the start callback that, frame by frame, eases the bar towards the load's
 * progress and decides when the scene may activate.
 */
#include "template/flow/StartSceneManager.h"

#include "engine/canvas/Slider.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

constexpr float kBarCatchUpRate = 5;
constexpr float kNearlyFull = 0.95f;

}  // namespace

void StartSceneManager::OnStart() {
    StartRoutine(LoadFollowingScene());
}

Routine StartSceneManager::LoadFollowingScene() {
    Scenes::LoadHeldBack(Scenes::ActiveIndex() + 1);
    while (Scenes::LoadProgress() < 1) {
        if (progressSlider) {
            // The shift turns a progress of kReady into 1, so the bar can fill while the scene is
            // held back.
            const float loaded = Scenes::LoadProgress() + (1 - Scenes::kReady);
            progressSlider->SetValue(Lerp(progressSlider->Value(), loaded, Time::Delta() * kBarCatchUpRate));
        }
        // Easing covers a fraction of the remaining gap each frame and only creeps up on 1, hence
        // the lower threshold.
        if (!progressSlider || progressSlider->Value() >= kNearlyFull) {
            Scenes::AllowActivation();
        }
        co_await NextFrame();
    }
}
