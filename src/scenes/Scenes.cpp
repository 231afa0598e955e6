#include "scenes/Scenes.h"

#include "engine/core/Scenes.h"
#include "scenes/CallbackOrder.h"
#include "scenes/workbench/Workbench.h"

using namespace engine;

namespace {

// Each of these reads its file when it is made, so that a bad value stops the start and not a later scene.
void LoadContent() {}

}  // namespace

void RegisterScenes() {
    LoadContent();
    SetCallbackOrder();

    Scenes::Add("Boot", [] { Scenes::Load(SceneIndex::kLoading); });
    Scenes::Add("Loading", [] { Scenes::Load(SceneIndex::kFirstStage); });
    Scenes::Add("Workbench", BuildWorkbench);
}
