/*
 * Puts the scene's frame settings into force at creation, and saves the game on the way to a
 * neighbouring scene.
 */
#include "template/flow/SceneController.h"

#include "engine/core/Scenes.h"
#include "engine/system/System.h"
#include "template/GameManager.h"
#include "template/flow/GlobalSettings.h"

using namespace engine;

namespace {

void SaveAndLoad(const std::string& scene) {
    // An empty name skips the save as well as the load.
    if (!scene.empty()) {
        GameManager::Instance()->SaveGame();
        Scenes::Load(scene);
    }
}

}  // namespace

void SceneController::OnCreate() {
    Singleton::OnCreate();
    // Comes before the two calls below, which read back what it stores. Its setters apply only
    // changed values, so those calls cover the unchanged ones.
    UpdateGlobalSettings();
    // Settings that were stored already have not been applied in this run.
    System::SetTargetFrameRate(GlobalSettings::TargetFPS());
    System::SetVSyncCount(GlobalSettings::vSync());
}

void SceneController::LoadNextScene() const {
    SaveAndLoad(nextScene);
}

void SceneController::LoadPreviousScene() const {
    SaveAndLoad(previousScene);
}

void SceneController::UpdateGlobalSettings() const {
    GlobalSettings::SetTargetFPS(TargetFPS);
    GlobalSettings::SetVSync(vSync);
    GlobalSettings::SetDevelopmentMode(DevelopmentMode);
}
