// Swaps level objects in and out of a scene, for games whose levels are templates and not scenes of their own.
#pragma once

#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "template/Singleton.h"

// Marks the root of a level object.
class Level : public engine::Component {
public:
    int NextLevelIndex = -1;
};

class LevelManager : public Tolva::Singleton<LevelManager> {
public:
    // Each makes an object that has a `Level`.
    std::vector<engine::ObjectTemplate> Levels;
    engine::Ref<Level> LoadedLevel;

    void OnStart() override { FindLevel(); }

    // Adopts a level that the scene already holds, unless one is loaded.
    void FindLevel();
    // Null, with an error in the log, for an index outside the list.
    const engine::ObjectTemplate* GetLevelByIndex(int index) const;
    // With `additive`, the level that was loaded stays in the scene.
    void LoadLevelByIndex(int index, bool additive = false);
    void DeleteLoadedLevel() const;
};
