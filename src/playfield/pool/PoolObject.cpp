#include "playfield/pool/PoolObject.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Time.h"
#include "playfield/pool/PoolManager.h"

using namespace engine;

std::string PoolObject::GetTypeStr(Types type) {
    return std::string(EnumName(type));
}

void PoolObject::Despawn() {
    ResetPool();
    PoolManager::Instance()->Despawn(poolType, *this);
    DeSpawned();
    life = 0;
}

void PoolObject::OnUpdate() {
    if (autoDespawn) {
        life += Time::Delta();
        if (life > lifetime) {
            Despawn();
        }
    }
}
