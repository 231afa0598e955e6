// Makes items by their kind, so that saved ones can be made again. A pooled template is taken from its pool.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "playfield/pool/PoolType.h"
#include "template/Singleton.h"
#include "template/save/ObjectSaveData.h"

struct DynamicSpawnData {
    DynamicObjectType ObjectType = DynamicObjectType::None;
    engine::ObjectTemplate ObjectPrefab;
};

class DynamicObjectSpawner : public Tolva::Singleton<DynamicObjectSpawner> {
public:
    std::vector<DynamicSpawnData> spawnData;

    // None for a kind without an entry.
    engine::Ref<engine::SceneObject> Spawn(DynamicObjectType type);
    // An item of the kind that the record names; none, with a warning, when that cannot be made.
    engine::Ref<engine::SceneObject> SpawnFor(const ObjectSaveData& record);
    // Lays each item where it was saved. A faulty record is skipped with a warning.
    void LoadDynamicObjects(const std::vector<ObjectSaveData>* records);

private:
    std::optional<PoolType> PoolOf(const DynamicSpawnData& entry);

    std::map<DynamicObjectType, std::optional<PoolType>> knownPools;
};
