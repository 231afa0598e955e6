// Makes the scene's board when it is first asked for, so that the remote configuration can change the shapes before.
#pragma once

#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "template/Singleton.h"

class SpringManager;

class LevelSpringPositionsManager : public Tolva::Singleton<LevelSpringPositionsManager> {
public:
    // By stage index. A stage beyond the list uses the board that its scene holds.
    std::vector<engine::ObjectTemplate> springStageManagerPrefabs;

    engine::Ref<::SpringManager> SpringManager() { return _springManager ? _springManager : SpawnManager(); }
    engine::Ref<::SpringManager> SpawnManager();

private:
    engine::Ref<::SpringManager> _springManager;
};
