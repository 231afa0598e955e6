// Lends out the scene's balls, money texts and money items. All are made when the scene starts; a pool that runs dry
// grows by one object for each request, and never shrinks.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "playfield/pool/PoolObject.h"
#include "template/Singleton.h"

class PoolManager : public Tolva::Singleton<PoolManager> {
public:
    struct ObjectPool {
        // Its root must carry a PoolObject, and should begin inactive.
        engine::ObjectTemplate prefab;
        // How many are made when the scene starts.
        int maximumInstances = 0;
        PoolObject::Types poolType = PoolObject::Types::None;
        // The objects that are not lent out, and the holder that they wait under.
        std::vector<engine::Ref<PoolObject>> passiveObjects;
        engine::Ref<engine::SceneObject> pool;

        void InitializePool();
        engine::Ref<PoolObject> GetNextObject();

    private:
        void Grow();
    };

    std::vector<ObjectPool> pools;

    // None for a kind without a pool. With no parent, the object stays under its pool's holder.
    engine::Ref<PoolObject> Spawn(PoolObject::Types poolType, std::optional<engine::Vector3> position,
                                  std::optional<engine::Quaternion> rotation,
                                  engine::Ref<engine::Transform> parent = nullptr);
    engine::Ref<PoolObject> Spawn(PoolObject::Types poolType, engine::Ref<engine::Transform> parent = nullptr);
    // At a random place in the box between the two corners.
    engine::Ref<PoolObject> Spawn(PoolObject::Types poolType, engine::Vector3 minVector, engine::Vector3 maxVector,
                                  engine::Quaternion rotation);
    // Giving an object back twice does no harm. One whose kind has no pool is only deactivated.
    void Despawn(PoolObject::Types poolType, PoolObject& obj);
    // The first pool of that kind, or null.
    ObjectPool* GetObjectPool(PoolObject::Types poolType);

    void OnCreate() override;
};
