/*
 * Saves and loads the items a player carries and the ones lying loose, and feeds the loaders
 * damaged records. Records are built from boxed values, so a test can put a wrong type under a
 * key. The spawner finds a template by the type in the record, and both the loose items and the
 * player's stack depend on it.
 */
#include "stackkit/KitTest.h"
#include "stackkit/saving/DynamicObjectSpawner.h"
#include "stackkit/saving/PlayerSaveController.h"
#include "stackkit/saving/SpawnData.h"

using namespace engine;

namespace {

class KitSaving : public KitTest {
protected:
    KitSaving() { spawner.spawnData = {{DynamicObjectType::Money, {"Coin", BuildCoin}}}; }

    // Takes boxed values so that callers can pass a position or a type that the loader cannot
    // read.
    static ObjectSaveData Record(BoxedValue position, BoxedValue type) {
        ObjectSaveData record;
        record.AddGenericValue("position", std::move(position));
        record.AddGenericValue("rotation", kNoRotation);
        record.AddGenericValue("dynamictype", std::move(type));
        return record;
    }

    DynamicObjectSpawner& spawner = Add<DynamicObjectSpawner>();
};

TEST_F(KitSaving, CarriedItemsAreSavedWithThePlayerAndOneThatCannotBeIsSkipped) {
    Player& player = Walker();
    player.GetTransform().SetPosition({1, 0, 2});
    Money& carried = Coin();
    // Saving as a loose object is switched on first, to show that being carried ends it; otherwise
    // the coin would be stored twice.
    carried.saveController->EnableSave();
    player._stackController->AddToStackImmediately(carried);
    // This item has no save controller, so it accounts for the one warning.
    Put(*player._stackController);
    player._stackController->AddToStackImmediately(Coin());
    const std::string id = player.GetObject().AddComponent<PlayerSaveController>().savedata.guid;
    Coin().UnStack();
    GameManager::Instance()->SaveGame();
    EXPECT_EQ(log.warnings.size(), 1U);
    EXPECT_EQ(SaveManager::Instance()->GetSaveByType(SaveType::None)->size(), 1U) << "only the loose coin";

    Player& returned = Walker();
    auto& saver = returned.GetObject().AddComponent<PlayerSaveController>();
    // The new player takes over the old identifier, under which the record was stored.
    saver.savedata.guid = id;
    saver.Load();
    const Stack& stack = *returned._stackController->GetStack();
    ASSERT_EQ(stack.ItemCount(), 2);
    EXPECT_TRUE(Near(stack.GetLastItem()->GetTransform().Position(), {0, 0.5f, 2}));
}

TEST_F(KitSaving, FaultyRecordsAreSkippedAndTheRestIsLoaded) {
    // In order: a plain number as type, a type with no template, a number as position, and one
    // good record. Three warnings and one coin follow.
    const std::vector records{Record(kUp, 1), Record(kUp, DynamicObjectType::None), Record(7, DynamicObjectType::Money),
                              Record(kRight, DynamicObjectType::Money)};
    spawner.LoadDynamicObjects(&records);
    ASSERT_EQ(FindAll<Money>().size(), 1U);
    EXPECT_EQ(FindFirst<Money>()->GetTransform().Position(), kRight);
    EXPECT_EQ(log.warnings.size(), 3U);

    PlayerSaveData withoutPose;
    withoutPose.AddGenericValue("stack", records);
    Player& player = Walker();
    player.GetObject().AddComponent<PlayerSaveController>().Load(&withoutPose);
    // Carried items need no position of their own, so the third record loads here too and the
    // count is 2, not 1. The missing player pose does not stop the stack from loading.
    EXPECT_EQ(player._stackController->GetStack()->ItemCount(), 2);
}

TEST_F(KitSaving, APooledTemplateIsTakenFromItsPool) {
    const SpawnData table{{{SpawnType::Money, {"Coin", BuildPooledCoin}}}};
    EXPECT_FALSE(table.GetSpawnPrefabByType(SpawnType::Stackable));
    spawner.spawnData = {{DynamicObjectType::Money, table.GetSpawnPrefabByType(SpawnType::Money)}};
    // Fetched before spawning, as the pool has just this one coin waiting. Receiving the same
    // object proves that no new one was built.
    const Ref<PoolObject> waiting = CoinPool().pools[0].passiveObjects[0];

    EXPECT_EQ(spawner.Spawn(DynamicObjectType::Money).Get(), &waiting->GetObject());
    EXPECT_FALSE(spawner.Spawn(DynamicObjectType::None));
}

}  // namespace
