/*
 * Keeps a list of idle objects for each pool and lends from its end. Spawn takes an object off the
 * list, places it and activates it; Despawn puts it back under the holder and deactivates it. An
 * object is in the list only while it is not lent out.
 */
#include "playfield/pool/PoolManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace engine;

void PoolManager::ObjectPool::InitializePool() {
    passiveObjects.clear();
    pool = SceneObject::Create("[" + PoolObject::GetTypeStr(poolType) + "]");
    for (int made = 0; made < maximumInstances; ++made) {
        Grow();
    }
}

Ref<PoolObject> PoolManager::ObjectPool::GetNextObject() {
    if (passiveObjects.empty()) {
        Log::Info("PoolObject: {} - passiveObjectsDictionary is empty. Instantiating new one.",
                  PoolObject::GetTypeStr(poolType));
        // Adds one object to the list, so back() below is valid.
        Grow();
    }
    const Ref<PoolObject> next = passiveObjects.back();
    passiveObjects.pop_back();
    return next;
}

void PoolManager::ObjectPool::Grow() {
    SceneObject& copy = Instantiate(prefab, pool);
    copy.SetActive(false);
    passiveObjects.push_back(copy.GetComponent<PoolObject>());
}

Ref<PoolObject> PoolManager::Spawn(PoolObject::Types poolType, std::optional<Vector3> position,
                                   std::optional<Quaternion> rotation, Ref<Transform> parent) {
    ObjectPool* const pool = GetObjectPool(poolType);
    const Ref<PoolObject> spawned = pool != nullptr ? pool->GetNextObject() : nullptr;
    if (!spawned) {
        return nullptr;
    }
    if (parent) {
        spawned->GetObject().SetParent(parent->GetObject());
    }
    if (position) {
        spawned->GetTransform().SetPosition(*position);
    }
    if (rotation) {
        spawned->GetTransform().SetRotation(*rotation);
    }
    // Activated last, so that whatever runs on enabling finds the object in its place.
    spawned->GetObject().SetActive(true);
    return spawned;
}

Ref<PoolObject> PoolManager::Spawn(PoolObject::Types poolType, Ref<Transform> parent) {
    // Place and rotation are not reset, so the caller must set them if they matter.
    return Spawn(poolType, std::nullopt, std::nullopt, parent);
}

Ref<PoolObject> PoolManager::Spawn(PoolObject::Types poolType, Vector3 minVector, Vector3 maxVector,
                                   Quaternion rotation) {
    const float x = Random::Range(minVector.x, maxVector.x);
    const float y = Random::Range(minVector.y, maxVector.y);
    const float z = Random::Range(minVector.z, maxVector.z);
    return Spawn(poolType, Vector3(x, y, z), rotation);
}

void PoolManager::Despawn(PoolObject::Types poolType, PoolObject& obj) {
    if (ObjectPool* const pool = GetObjectPool(poolType)) {
        obj.GetObject().SetParent(pool->pool);
        // An object listed twice would be lent to two users at once.
        if (std::ranges::find(pool->passiveObjects, Ref(obj)) == pool->passiveObjects.end()) {
            pool->passiveObjects.emplace_back(obj);
        }
    }
    obj.GetObject().SetActive(false);
}

PoolManager::ObjectPool* PoolManager::GetObjectPool(PoolObject::Types poolType) {
    const auto found = std::ranges::find(pools, poolType, &ObjectPool::poolType);
    // Points into `pools`, so it must not be kept across a change of that vector's size.
    return found != pools.end() ? &*found : nullptr;
}

void PoolManager::OnCreate() {
    // This override replaces the base version, which therefore has to be called by hand.
    Singleton::OnCreate();
    // By reference, or only copies would be filled.
    for (ObjectPool& pool : pools) {
        pool.InitializePool();
    }
}
