/*
 * Objects are lent by a PoolManager, go back by Despawn() or when their lifetime ends, and are
 * lent again. The fixture builds a manager with a single pool, so that the tests can tell reuse
 * from growth by comparing references and counting the log line for a dry pool.
 */
#include "playfield/pool/PoolManager.h"
#include "support/Near.h"
#include "support/WorldTest.h"

using namespace engine;

class Pools : public WorldTest {
protected:
    Pools() {
        const BuildScope scope;
        const auto build = [](SceneObject& object) {
            auto& pooled = object.AddComponent<PoolObject>();
            pooled.poolType = PoolType::Money;
            pooled.autoDespawn = true;
            pooled.lifetime = 2;
        };
        manager = SceneObject::Create("Pools").AddComponent<PoolManager>();
        // With one instance, the second object out at the same time already finds the pool dry.
        manager->pools = {{.prefab = {"Coin", build}, .maximumInstances = 1, .poolType = PoolType::Money}};
    }

    Ref<PoolManager> manager;
};

TEST_F(Pools, APoolGrowsOnlyWhenDryAndNeverLendsAnObjectTwice) {
    const std::string dry = "PoolObject: Money - passiveObjectsDictionary is empty. Instantiating new one.";
    const Ref<PoolObject> first = manager->Spawn(PoolType::Money);
    first->Despawn();
    // Returning it twice must not enter it twice, or the next two spawns would both hand out the
    // same object.
    first->Despawn();
    EXPECT_TRUE(manager->Spawn(PoolType::Money) == first);
    EXPECT_EQ(log.Count(dry), 0);
    EXPECT_FALSE(manager->Spawn(PoolType::Money) == first);
    EXPECT_EQ(log.Count(dry), 1);
    // No pool was set up for this type, so the reference is empty.
    EXPECT_FALSE(manager->Spawn(PoolType::Ball1));
}

TEST_F(Pools, AnObjectIsPlacedInTheWorldAndComesBackByItselfEachTime) {
    SceneObject& hand = SceneObject::Create("Hand");
    hand.GetTransform().SetPosition({5, 0, 0});
    // The second round shows that the 2 seconds of lifetime start again with each spawn.
    for (int round = 0; round < 2; ++round) {
        const Ref<PoolObject> coin = manager->Spawn(PoolType::Money, Vector3(1, 2, 3), {}, hand.GetTransform());
        // The position is given for the world, while the parent stands at x = 5: 1 - 5 = -4.
        EXPECT_TRUE(Near(coin->GetTransform().LocalPosition(), {-4, 2, 3}));
        Wait(1.9f);
        EXPECT_TRUE(coin->IsRunning());
        Wait(0.2f);
        EXPECT_FALSE(coin->IsRunning());
        EXPECT_EQ(coin->GetObject().Parent()->name, "[Money]");
    }
}
