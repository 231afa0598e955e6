// An object that is lent out by the scene's pool manager. It is given back with Despawn, and never destroyed.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "playfield/pool/PoolType.h"

class PoolObject : public engine::Component {
public:
    using Types = PoolType;

    // Raised once the object is inactive and back in its pool.
    engine::Signal<> DeSpawned;
    // Runs first in Despawn.
    engine::Handler<> ResetPool;
    Types poolType = Types::None;
    // The object gives itself back once it has been out for longer than `lifetime` seconds.
    bool autoDespawn = false;
    float lifetime = 0;

    static std::string GetTypeStr(Types type);

    void Despawn();

    // Only an object that gives itself back keeps a clock, so that the many that do not cost nothing in a frame.
    void OnEnable() override;

private:
    engine::Routine DespawnAfter(float seconds);
};
