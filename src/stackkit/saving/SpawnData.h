// A table of templates by what they are for.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/ObjectTemplate.h"

enum class SpawnType { Stackable, Money };

struct SpawnTypePrefab {
    SpawnType type = SpawnType::Stackable;
    engine::ObjectTemplate Spawn;
};

struct SpawnData {
    std::vector<SpawnTypePrefab> spawnableList;

    // The first of that type; an empty template when there is none.
    engine::ObjectTemplate GetSpawnPrefabByType(SpawnType type) const {
        const auto found = std::ranges::find(spawnableList, type, &SpawnTypePrefab::type);
        return found != spawnableList.end() ? found->Spawn : engine::ObjectTemplate();
    }
};
