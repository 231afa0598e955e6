#include "playfield/springs/LevelSpringPositionsManager.h"

#include "playfield/springs/SpringManager.h"
#include "template/flow/SceneController.h"

using namespace engine;

Ref<SpringManager> LevelSpringPositionsManager::SpawnManager() {
    const int stage = SceneController::CurrentStage();
    const Ref<::SpringManager> present = FindFirst<::SpringManager>();
    if (stage >= std::ssize(springStageManagerPrefabs)) {
        // Kept, since a search of the scene is too dear for a question that is asked at every bounce.
        _springManager = present;
        return present;
    }
    if (present) {
        Destroy(present->GetObject());
    }
    _springManager = Instantiate(springStageManagerPrefabs[stage]).GetComponent<::SpringManager>();
    return _springManager;
}
