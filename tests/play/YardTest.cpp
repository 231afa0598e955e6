/*
 * Walks the player through the yard with a finger on the joystick and checks that no money, crate
 * or position gets lost. WalkTo steers, Visit adds a stay at the goal, and FetchAndUnload carries
 * one load and tells its worth. The tests add up those amounts and compare them with Wealth, which
 * searches the places where money can be. RestartWithNothingLost makes the same comparison across
 * a restart.
 */
#include <gmock/gmock.h>

#include "engine/input/InputState.h"
#include "scenes/yard/YardContent.h"
#include "scenes/yard/YardPlan.h"
#include "stackkit/money/Money.h"
#include "stackkit/money/MoneyTaker.h"
#include "stackkit/player/Player.h"
#include "stackkit/player/PlayerController.h"
#include "stackkit/production/ConvertableObject.h"
#include "stackkit/upgrades/StaticUpgradable.h"
#include "support/Near.h"
#include "support/PlayTest.h"
#include "template/save/SaveManager.h"

using namespace engine;
using namespace YardPlan;

namespace {

class Yard : public PlayTest {
protected:
    // Of a new yard.
    static constexpr int kLooseCoins = 5;

    Yard() {
        settings.game.scene = "Yard";
        settings.game.editor = true;
    }

    static YardContent& Content() { return Shared<YardContent>(); }
    static int Balance() { return SaturateToInt(SaveManager::Instance()->GetMoney()); }
    Vector3 Position() { return Find<Player>().GetTransform().Position(); }
    int Carried() { return Find<Player>()._stackController->GetStack()->ItemCount(); }

    // Holds a finger on the joystick, pulled toward the goal, until the player is there. False when it is blocked.
    bool WalkTo(Vector3 goal) {
        constexpr Vector2 kThumb{270, 400};
        // Makes sure that the game is there before its shared input is used.
        Game();
        auto& input = Shared<InputState>();
        input.Press(0, kThumb);
        // Gives up after 600 frames, which is how a blocked path ends.
        for (int frame = 0; frame < 600 && glm::distance(Position(), goal) > 0.15f; ++frame) {
            const Vector3 way = Normalized(goal - Position());
            // The direction on the ground, x and z, becomes x and y on the screen. A goal straight
            // along z puts the finger at (270, 480), 80 above the thumb's resting place. It is
            // worked out again in each frame because the player's position changes.
            input.Move(0, kThumb + Vector2(way.x, way.z) * 80.0f);
            Game().Step();
        }
        input.Release(0, kThumb);
        // Gives the release time to take effect. The player may drift a little meanwhile, so the
        // final check allows 0.4 where the loop stopped at 0.15.
        Game().Step(6);
        return glm::distance(Position(), goal) < 0.4f;
    }

    void Visit(Vector3 pad, double seconds) {
        // A failed assertion leaves only this method. The test that called it goes on, with the
        // failure recorded.
        ASSERT_TRUE(WalkTo(pad));
        Game().Wait(seconds);
    }

    // Everything that was ever minted, wherever it is now: in the balance, in coins, at a station, or in levels bought.
    static int Wealth() {
        int wealth = Balance();
        for (const Ref<Money>& coin : FindAll<Money>()) {
            wealth += coin->value;
        }
        // Inactive stations are included, since they may still hold a part payment.
        for (const Ref<MoneyTaker>& station : FindAll<MoneyTaker>(Inactive::Include)) {
            wealth += station->Taken;
        }
        for (const Upgrade* upgrade : {&Content().house, &Content().speed, &Content().carry}) {
            // Level 1 is the start and cost nothing. At level 3 the costs in rows 1 and 2 have
            // been paid. Crates are not counted here, so a load adds to the wealth only once it
            // has become coins.
            for (int row = 1; row < upgrade->GetCurrentLevel(); ++row) {
                wealth += upgrade->upgradeData[row].cost;
            }
        }
        return wealth;
    }

    void RestartWithNothingLost() {
        // Everything is noted down before the restart, which replaces the objects that these
        // values are read from.
        const int wealth = Wealth();
        const std::size_t crates = FindAll<ConvertableObject>().size();
        const int carried = Carried();
        const Vector3 position = Position();
        Game().Restart();
        EXPECT_EQ(Wealth(), wealth);
        EXPECT_EQ(FindAll<ConvertableObject>().size(), crates);
        EXPECT_EQ(Carried(), carried);
        EXPECT_TRUE(Near(Position(), position, 0.01f));
    }

    // Returns what the load is worth.
    int FetchAndUnload() {
        Visit(kPickUpPad, 3);
        EXPECT_TRUE(Game().Shows("FULL"));
        // Worked out before unloading, while the crates are still carried. Five crates at a house
        // value of 2 and coins of 3 would be worth 5 * 2 * 3 = 30.
        const int worth = Carried() * SaturateToInt(Content().house.GetCurrentValue()) * Content().coinValue;
        Visit(kUnloadPad, 1.5);
        EXPECT_EQ(Carried(), 0);
        return worth;
    }
};

TEST_F(Yard, EveryUnitOfMoneyIsAccountedForThroughTheWholeLoopAndItsRestarts) {
    Game();
    int minted = kLooseCoins * Content().coinValue;
    RestartWithNothingLost();
    Visit({0, 0, kPickUpPad.z}, 0);
    Visit(kPickUpPad, 2);
    EXPECT_EQ(Balance(), minted);
    EXPECT_TRUE(Game().Shows("5/5"));
    Visit(kStart, 0);
    RestartWithNothingLost();

    // With crates and coins on the belt, and then with coins in the air.
    minted += FetchAndUnload();
    Game().Wait(1.5);
    RestartWithNothingLost();
    Game().Wait(8);
    Visit(kCollectPad, 0);
    RestartWithNothingLost();
    Game().Wait(2);
    EXPECT_EQ(Balance(), minted);

    // Walking across a station costs nothing, and standing on it pays no more than its price.
    Visit(kSpeedPad + 2.0f * kForward, 0);
    EXPECT_EQ(Balance(), minted);
    Visit(kSpeedPad, 2);
    EXPECT_EQ(Balance(), minted - Content().speed.upgradeData[1].cost);

    // A part payment waits at the station, which takes nothing from a player who has left.
    Visit(kBuildPad, 2);
    // The price is higher than the balance, so the station has taken all there was and keeps it as
    // a part payment.
    EXPECT_EQ(Balance(), 0);
    RestartWithNothingLost();
    EXPECT_EQ(Find<PlayerController>().movementSpeed, Content().speed.upgradeData[1].value);
    // Earns enough for the rest of the price. The level must still be 1 afterwards, because the
    // player has not been back at the station.
    for (int round = 0; round < 3; ++round) {
        minted += FetchAndUnload();
        Visit(kCollectPad, 8);
    }
    EXPECT_EQ(Find<StaticUpgradable>().level, 1);
    Visit(kBuildPad, 2);
    EXPECT_EQ(Find<StaticUpgradable>().level, 2);

    // A purchase survives even a crash.
    Visit(kCarryPad, 0.5);
    Play("tap CarryBuy");
    Game().Crash();
    Game().Start();
    EXPECT_EQ(Find<StaticUpgradable>().level, 2);
    EXPECT_TRUE(Game().Shows("0/7"));

    minted += FetchAndUnload();
    EXPECT_FALSE(Game().CanTap("CarryBuy"));
    Visit(kCollectPad, 9);
    // With no coins left lying about, the sum now consists of the balance, payments at stations
    // and levels bought.
    EXPECT_EQ(Wealth(), minted);
    EXPECT_TRUE(FindAll<Money>().empty());
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST_F(Yard, ThePlayerPicksUpALooseCrateAndCannotLeaveTheLawn) {
    Visit({1.5f, 0, -1}, 1);
    EXPECT_EQ(Carried(), 1);
    // Each of these places is behind something solid, so WalkTo must run out of frames. Going back
    // to the start gives each attempt the same starting point.
    for (const Vector3 outside : {kHouse, kPress, kIntake, Vector3(kFenceSide, 0, 0), Vector3(-kFenceSide, 0, 3)}) {
        EXPECT_FALSE(WalkTo(outside));
        Visit(kStart, 0);
    }
}

TEST_F(Yard, TheTreeGoesOnRestingOverAFullDepotAfterARestart) {
    Game().Wait(8);
    // The depot is full by now, so the count must be the same after the restart and three more
    // seconds.
    const std::size_t crates = FindAll<ConvertableObject>().size();
    Play("restart\nwait 3");
    EXPECT_EQ(FindAll<ConvertableObject>().size(), crates);
}

TEST_F(Yard, TheBeltWaitsForATrayThatIsNeverEmptied) {
    int minted = 0;
    // Loads are brought again and again without a visit to the collecting pad, until the tray is
    // full and the belt has to stop.
    for (int round = 0; round < 11; ++round) {
        minted += FetchAndUnload();
    }
    Game().Wait(10);
    const int waiting = Wealth();
    // The crates that still wait are not yet money, so the wealth is behind what was brought.
    // Emptying the tray lets the belt finish, and the loose coins, which `minted` leaves out here,
    // are added at the end.
    EXPECT_LT(waiting, minted);
    Visit(kCollectPad, 20);
    EXPECT_EQ(Wealth(), minted + kLooseCoins * Content().coinValue);
}

}  // namespace
