/*
 * Checks how money moves between coins, the player's balance and the stations that sell upgrades.
 * `Note` records fired signals in `heard`, so each test can compare both the balance and the
 * number of signals. Payment runs over frames and collecting takes time, so results are read after
 * a wait. The fixture's upgrade is one shared object: raising it through one seller changes what
 * the others see.
 */
#include "economy/upgrades/UpgradeManager.h"
#include "stackkit/KitTest.h"
#include "stackkit/money/MoneyCollector.h"
#include "stackkit/money/MoneyTaker.h"
#include "stackkit/progress/ExecuteAfterSec.h"
#include "stackkit/progress/InteractableUI.h"
#include "stackkit/upgrades/StaticObjectUpgrader.h"
#include "stackkit/upgrades/StaticUpgradable.h"
#include "stackkit/upgrades/UpgradeWithMoneyTaker.h"
#include "stackkit/zones/PlayerInteractionArea.h"
#include "template/upgrades/Upgrade.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Paying : public KitTest {
protected:
    Paying() {
        Add<UpgradeManager>();
        // The entry at the current level's index is the price of the next level: from level 1 to 2
        // costs 20, from 2 to 3 costs 30.
        upgrade.upgradeData = {{.cost = 0}, {.cost = 20}, {.cost = 30}};
        upgrade.maxLevel = 3;
    }

    template <class... Args>
    void Note(Signal<Args...>& signal, const char* name) {
        // The name is kept as a bare pointer, so pass a string literal.
        signal.Add({ear, [this, name] { heard.emplace_back(name); }});
    }

    Player& player = Walker();
    Upgrade upgrade;
};

TEST_F(Paying, MoneyIsCreditedOnceHoweverOftenItTouchesAndLeavesItsStack) {
    auto& collector = WithTrigger<MoneyCollector>(player.GetObject().AddChild("Purse"));
    StackController& pile = Pile();
    const Ref<Money> coin = Coin();
    pile.AddToStackImmediately(*coin);
    Wait(0.1f);
    EXPECT_EQ(pile.GetStack()->ItemCount(), 0);
    // A second touch by hand while the coin is already being collected; the balance must still
    // rise by one coin value only.
    collector.OnTriggerEnter(*coin->GetComponent<Collider>());
    Wait(2);
    EXPECT_EQ(Balance(), kInitialMoney + kCoinValue);
    EXPECT_FALSE(coin);
}

TEST_F(Paying, PooledMoneyGoesBackWholeAndCanBeCollectedAgain) {
    WithTrigger<MoneyCollector>(player.GetObject().AddChild("Purse"));
    PoolManager& pool = CoinPool();
    // The second round would fail if the coin came back from the first still marked as collected.
    for (const float times : {1.0f, 2.0f}) {
        const Ref<PoolObject> coin = pool.Spawn(PoolType::Money, Vector3(0), kNoRotation);
        Wait(1);
        EXPECT_EQ(Balance(), kInitialMoney + times * kCoinValue);
        EXPECT_FALSE(coin->GetObject().IsActiveSelf());
        // Scale and save state must be back to their starting values, or the next user of this
        // coin would inherit them.
        EXPECT_EQ(coin->GetTransform().LocalScale(), Vector3(1));
        EXPECT_FALSE(coin->GetComponent<DynamicObjectSaveController>()->save);
    }
}

TEST_F(Paying, AStationTakesOneUnitAFramePausesWhenShortAndFiresOnce) {
    auto& taker = Add<MoneyTaker>();
    auto& bar = taker.GetObject().AddChild("Bar").AddComponent<InteractableUI>();
    bar.FillHolder = bar.GetTransform();
    taker.TargetAmount = 20;
    Note(taker.TargetReached, "paid");
    // Whole units are taken, so 15.5 pays 15 and leaves 0.5. The bar then stands at 15 / 20 =
    // 0.75.
    SaveManager::Instance()->SetMoney(15.5f);
    taker.StartTakingMoney(player);
    Wait(10 * kFrame);
    EXPECT_EQ(taker.Taken, 10);
    Wait(1);
    EXPECT_EQ(Balance(), 0.5f);
    EXPECT_EQ(bar.FillHolder->LocalScale(), Vector3(1, 0.75f, 1));

    SaveManager::Instance()->SetMoney(100);
    Wait(1);
    // The missing 5 have been paid, 100 - 5 = 95. The new target must not draw more money without
    // a new start, so the balance stays at 95.
    taker.ChangeTarget(50, true);
    Wait(1);
    EXPECT_EQ(Balance(), 95);
    EXPECT_THAT(heard, ElementsAre("paid"));
}

TEST_F(Paying, AZoneIgnoresOtherBodiesAndAlwaysReportsThePlayersExit) {
    // `Walker` has no collider of its own, and without one the zone would not notice the player.
    player.GetObject().AddComponent<SphereCollider>();
    auto& zone = WithTrigger<PlayerInteractionArea>(SceneObject::Create("Zone"));
    Note(zone.PlayerEnteredArea, "in");
    Note(zone.PlayerExitedArea, "out");
    Wait(0.1f);
    Money& passing = Coin();
    Wait(0.1f);
    passing.GetTransform().SetPosition({9, 0, 0});
    Wait(0.1f);
    EXPECT_THAT(heard, ElementsAre("in"));

    player.GetTransform().SetPosition({-9, 0, 0});
    Wait(0.1f);
    player.GetTransform().SetPosition(Vector3(0));
    Wait(0.1f);
    // Switching the zone off while the player is inside must report the exit at once, within this
    // call.
    zone.GetObject().SetActive(false);
    EXPECT_THAT(heard, ElementsAre("in", "out", "in", "out"));
}

TEST_F(Paying, ACountdownFiresOnceUntilItIsReset) {
    auto& timer = Add<ExecuteAfterSec>();
    timer.executeAfterSec = 2;
    Note(timer.ExecuteOnComplete, "done");
    timer.StartCounter();
    Wait(1.9f);
    EXPECT_TRUE(heard.empty());
    // Runs far past the two seconds to show that the countdown does not repeat by itself. The
    // reset also sets it going again, so no second `StartCounter` is needed.
    Wait(5);
    timer.ResetCounter();
    Wait(2.1f);
    EXPECT_EQ(heard.size(), 2U);
}

TEST_F(Paying, ABuildingRisesOneLevelAtATimeUpToItsLast) {
    auto& building = Add<StaticObjectUpgrader>();
    for (const int level : {1, 2, 3}) {
        building.ObjectLevels.push_back(
            {"Level", [level](SceneObject& object) { object.AddComponent<StaticUpgradable>().level = level; }});
    }
    building.SpawnWithLevel(1);
    Note(building.Upgraded, "raised");
    for (const int expected : {2, 3, 3}) {
        building.Upgrade();
        Wait(0.2f);
        // Comes while the previous rise is still running and must be ignored. Two levels are
        // gained over the three rounds, the last of which starts at the top level.
        building.Upgrade();
        Wait(0.45f);
        EXPECT_EQ(building.UpgradableObject->level, expected);
    }
    EXPECT_EQ(heard.size(), 2U);
    EXPECT_EQ(FindAll<StaticUpgradable>().size(), 1U);
    EXPECT_EQ(building.UpgradableObject->GetTransform().LocalScale(), Vector3(1));
}

TEST_F(Paying, AStationSellsEachLevelOnceAndGivesWayToThePlainUpgraderAtTheLast) {
    auto& plain = Add<Upgrader>();
    auto& taker = Add<MoneyTaker>();
    auto& seller = taker.GetObject().AddComponent<UpgradeWithMoneyTaker>();
    // Both sellers share the fixture's upgrade.
    plain.upgrade = seller.upgrade = upgrade;
    taker.TargetReached.Add({&seller, &UpgradeWithMoneyTaker::Upgrade});
    taker.StartTakingMoney(player);
    Wait(1);
    EXPECT_EQ(upgrade.GetCurrentLevel(), 2);
    // The station has already collected the 20, so the seller must not charge them again.
    EXPECT_EQ(Balance(), kInitialMoney - 20);
    EXPECT_EQ(taker.MoneyLeft(), 30);
    EXPECT_EQ(taker.Progress(), 0);
    EXPECT_FALSE(plain.GetObject().IsActiveSelf());

    plain.Upgrade();
    seller.Upgrade();
    EXPECT_EQ(upgrade.GetCurrentLevel(), 2) << "not affordable";
    SaveManager::Instance()->SetMoney(31);
    // Works by direct call although its object is inactive. It pays 30 of the 31 and reaches the
    // last level, where the two sellers change places.
    plain.Upgrade();
    EXPECT_EQ(Balance(), 1);
    EXPECT_TRUE(plain.GetObject().IsActiveSelf());
    EXPECT_FALSE(seller.GetObject().IsActiveSelf());
}

}  // namespace
