/*
 * Turns a kind into an object, either lent by a pool or freshly instantiated, and rebuilds saved
 * items from their records. LoadDynamicObjects goes through SpawnFor to Spawn, which asks PoolOf
 * where the kind comes from. When two entries share a kind, the first one wins.
 */
#include "stackkit/saving/DynamicObjectSpawner.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "playfield/pool/PoolManager.h"
#include "stackkit/saving/DynamicObjectSaveController.h"
#include "stackkit/saving/SavedPose.h"

using namespace engine;

Ref<SceneObject> DynamicObjectSpawner::Spawn(DynamicObjectType type) {
    const auto entry = std::ranges::find(spawnData, type, &DynamicSpawnData::ObjectType);
    if (entry == spawnData.end()) {
        return nullptr;
    }
    if (const std::optional<PoolType> pool = PoolOf(*entry)) {
        const Ref<PoolObject> lent = PoolManager::Instance()->Spawn(*pool);
        return lent ? &lent->GetObject() : nullptr;
    }
    return Instantiate(entry->ObjectPrefab);
}

Ref<SceneObject> DynamicObjectSpawner::SpawnFor(const ObjectSaveData& record) {
    // get_if gives null for a null pointer as well as for a value of another type, so both cases
    // end in the warning as "unknown".
    const auto* type = std::get_if<DynamicObjectType>(record.GetValueByKey("dynamictype"));
    const Ref<SceneObject> object = type != nullptr ? Spawn(*type) : nullptr;
    if (!object) {
        Log::Warning("Skipped a saved item of kind {}.", type != nullptr ? EnumName(*type) : "unknown");
    }
    return object;
}

void DynamicObjectSpawner::LoadDynamicObjects(const std::vector<ObjectSaveData>* records) {
    if (records == nullptr) {
        return;
    }
    for (const ObjectSaveData& record : *records) {
        try {
            // Read before anything is spawned, so that a faulty pose throws while there is no
            // object to leave behind.
            const SavedPose pose = SavedPose::From(record);
            if (const Ref<SceneObject> object = SpawnFor(record)) {
                pose.ApplyTo(object->GetTransform());
                DynamicObjectSaveController& controller = *object->GetComponent<DynamicObjectSaveController>();
                controller.savedata = record;
                // It was loose when it was saved, and would be lost at the next save otherwise.
                controller.EnableSave();
            }
        } catch (const std::exception& failure) {
            Log::Warning("Skipped a saved item: {}", failure.what());
        }
    }
}

// A template is a recipe, so the way to see what it carries is to make one where it cannot wake.
std::optional<PoolType> DynamicObjectSpawner::PoolOf(const DynamicSpawnData& entry) {
    // try_emplace adds an empty entry only for an unseen kind, and that empty value stays as the
    // answer for a template without a PoolObject. The sample is therefore made once per kind, not
    // once per item.
    const auto [known, isNew] = knownPools.try_emplace(entry.ObjectType);
    if (isNew) {
        SceneObject& shelf = GetObject().AddChild("Sample");
        shelf.SetActive(false);
        if (const Ref<PoolObject> pooled = Instantiate(entry.ObjectPrefab, shelf).GetComponent<PoolObject>()) {
            known->second = pooled->poolType;
        }
        Destroy(shelf);
    }
    return known->second;
}
