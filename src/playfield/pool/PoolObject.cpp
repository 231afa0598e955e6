#include "playfield/pool/PoolObject.h"

#include "engine/core/EnumNames.h"
#include "playfield/pool/PoolManager.h"

using namespace engine;

std::string PoolObject::GetTypeStr(Types type) {
    return std::string(EnumName(type));
}

void PoolObject::Despawn() {
    ResetPool();
    PoolManager::Instance()->Despawn(poolType, *this);
    DeSpawned();
}

void PoolObject::OnEnable() {
    if (autoDespawn) {
        StartRoutine(DespawnAfter(lifetime));
    }
}

// Ends with the object's time out of the pool, however it is given back.
Routine PoolObject::DespawnAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    Despawn();
}
