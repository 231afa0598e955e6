/*
 * Plays the upgrade cards of a stage by tapping their controls and by calling the managers behind
 * them, then checks money, tickets, progress points, levels and the lines in the log. The
 * fixture's helpers first bring about a known state, such as an upgrade at its last level or a
 * wait that earns nothing. Levels start at 1, so a first upgrade is logged with a 2.
 */
#include "economy/StageTest.h"
#include "economy/income/EarnedMoneyAmountCalculator.h"
#include "economy/income/IncomeController.h"
#include "economy/tickets/TicketCounter.h"
#include "economy/tickets/TicketUsedAnimation.h"
#include "economy/upgrades/LevelUpgradesManager.h"
#include "economy/upgrades/SpecialBallButtonManager.h"
#include "economy/upgrades/UpgradeButtonWithTimer.h"
#include "economy/upgrades/UpgradeManager.h"
#include "engine/core/Scenes.h"
#include "playfield/balls/BallsManager.h"
#include "playfield/speed/SpeedManager.h"
#include "playfield/springs/SpringStageController.h"
#include "scenes/playfield/Playfield.h"
#include "scenes/stage/StageCore.h"
#include "scenes/stage/UpgradeCards.h"
#include "template/upgrades/Upgrade.h"

using namespace engine;

namespace {

class Upgrades : public StageTest {
protected:
    Upgrade& Of(UpgradeType type) { return *Find<UpgradeInfoManager>().GetUpgrade(type); }

    // Apply takes the number of levels to add, so the difference reaches the last level from
    // whatever level the upgrade has.
    void RaiseToLastLevel(Upgrade& upgrade) { upgrade.Apply(upgrade.maxLevel - upgrade.GetCurrentLevel(), true); }

    // Without income, so that no card becomes affordable meanwhile.
    void WaitPenniless(double seconds) {
        Find<IncomeController>().ChangeIncomeConstant(0);
        Save().SetMoney(0);
        Game().Wait(seconds);
    }

    void EnterStageWithTimedCards() {
        Game();
        Scenes::Add("Timed Cards 1", [] {
            const StageContext stage = BuildStageFrame(kStageCount);
            BuildStageCore(stage, BuildPlayfield(stage.managers, {.stageIndex = stage.index}));
            BuildUpgradeCards(stage);
        });
        Scenes::Load("Timed Cards 1");
        Game().Step(2);
    }
};

TEST_F(Upgrades, ACardCostsExactlyItsPriceAddsAPointAndIsReported) {
    const std::pair<std::string, UpgradeType> cards[] = {
        {"Speed", UpgradeType::SpeedUpgrade}, {"Income", UpgradeType::IncomeUpgrade}, {"Ball", UpgradeType::BuyBall}};
    const int balls = Find<BallsManager>().BallCount();
    for (const auto& [name, type] : cards) {
        const auto price = static_cast<float>(Of(type).CalculateUpgradeCost());
        // Half a coin short must keep the card shut. The price plus one, set below, must leave
        // exactly 1 after paying.
        FreezeWith(price - 0.5f);
        EXPECT_FALSE(Game().CanTap(name + "Card"));
        Save().SetMoney(price + 1);
        Game().Tap(name + "Card");
        EXPECT_EQ(Money(), 1);
        EXPECT_EQ(log.Count("UI:Upgrades :0:UpgradedWithMoney:" + name + ":2"), 1);
    }
    EXPECT_EQ(Save().GetProgress(0), 3);
    // Entry 1 of the data belongs to level 2, which a single tap has reached.
    EXPECT_EQ(Find<SpeedManager>().minSpeed, Of(UpgradeType::SpeedUpgrade).upgradeData[1].value);
    EXPECT_EQ(Find<IncomeController>().IncomeConstant(), Of(UpgradeType::IncomeUpgrade).upgradeData[1].value);
    EXPECT_EQ(Find<BallsManager>().BallCount(), balls + 1);
}

TEST_F(Upgrades, ACardAtItsEndOffersNothing) {
    // The free path opens after 60 seconds, so at 61 it is the reached end that keeps SpeedFree
    // and BallFree shut.
    WaitPenniless(61);
    RaiseToLastLevel(Of(UpgradeType::SpeedUpgrade));
    Find<SpringStageController>().NewSprings(BallsManager::MaxBallCount() - Find<BallsManager>().BallCount());
    for (const float money : {0.0f, 1e6f}) {
        FreezeWith(money);
        for (const char* control : {"SpeedCard", "SpeedFree", "BallCard", "BallFree"}) {
            EXPECT_FALSE(Game().CanTap(control)) << control;
        }
    }
    // Goes past the card straight to the manager, which must take no money and add no progress
    // point either.
    Find<UpgradeManager>().Upgrade(Of(UpgradeType::SpeedUpgrade), false, false);
    EXPECT_EQ(Money(), 1e6f);
    EXPECT_EQ(Save().GetProgress(0), 0);
}

TEST_F(Upgrades, TheFreePathOpensAfterAMinuteTakesATicketFirstAndThenRests) {
    Save().SetTicketCount(1);
    WaitPenniless(59);
    EXPECT_FALSE(Game().CanTap("SpeedFree"));
    Play("wait 2\ntap SpeedFree");
    EXPECT_EQ(Save().GetTicketCount(), 0);
    EXPECT_FALSE(Find<TicketCounter>().counterParent->IsActiveSelf());
    EXPECT_TRUE(FindFirst<TicketUsedAnimation>());

    // The rest ends between 14 and 16 seconds after the first free upgrade. No ticket is left by
    // then, so the second one is logged as rewarded, with level 3.
    Game().Wait(14);
    EXPECT_FALSE(FindFirst<TicketUsedAnimation>());
    EXPECT_FALSE(Game().CanTap("SpeedFree"));
    Play("wait 2\ntap SpeedFree");
    EXPECT_EQ(Save().GetTicketCount(), 0);
    EXPECT_EQ(log.Count("UI:Upgrades :0:UpgradedWithRewarded:Speed:3"), 1);

    Save().SetMoney(1e4f);
    EXPECT_FALSE(Game().CanTap("IncomeFree"));
}

TEST_F(Upgrades, TheDearestStageIsSoughtAmongTheUnlockedOnly) {
    const auto& statistics = Find<LevelUpgradesManager>();
    EXPECT_EQ(statistics.GetExpensiveLevel(), 0);
    // Unlocking alone moves the answer from stage 0 to stage 2. The 70 levels added below bring it
    // back to 0.
    Save().gameSave.unlockedScene = 2;
    EXPECT_EQ(statistics.GetExpensiveLevel(), 2);
    Save().IncreaseUpgradeLevelByUpgradeType(UpgradeType::MergeBalls, 70, 1, 0);
    EXPECT_EQ(statistics.GetExpensiveLevel(), 0);
    EXPECT_EQ(statistics.GetExpensiveLevelsAverage(), statistics.GetAverageOfLevelUpgrade(0));
}

TEST_F(Upgrades, TheSpecialBallIsPricedInSecondsOfIncomeAndPaidForInOneWayOnly) {
    auto& card = Find<SpecialBallButtonManager>();
    card.getValueType = SpecialBallButtonManager::GetValueType::Average;
    card.CalculateCost();
    const float atRest = Find<EarnedMoneyAmountCalculator>().GetMinEarnMoney();
    // With a least income of 10 and an upgrade cost of 20, say, the price is 1.5 * 10 * 20 = 300.
    // The tolerance of 1 leaves room for rounding.
    EXPECT_NEAR(card.cost, 1.5f * atRest * static_cast<float>(card.upgradeData->CalculateUpgradeCost()), 1);

    FreezeWith(static_cast<float>(card.cost - 1));
    card.Upgrade();
    EXPECT_EQ(card.upgradeData->GetCurrentLevel(), 1);

    Save().SetTicketCount(1);
    Save().SetMoney(1000);
    // A ticket and 1000 coins are both at hand, yet the free way must leave the money alone.
    card.isFree = true;
    card.Upgrade();
    EXPECT_EQ(card.upgradeData->GetCurrentLevel(), 2);
    EXPECT_EQ(Money(), 1000);
    EXPECT_EQ(log.Count("SpecialBalls:UpgradedWithRewarded:2"), 1);
    EXPECT_EQ(Save().GetProgress(0), 0);
}

TEST_F(Upgrades, ATimedCardIsPaidForByWaitingItsPriceInSeconds) {
    EnterStageWithTimedCards();
    Upgrade& speed = Of(UpgradeType::SpeedUpgrade);
    const int wait = speed.CalculateUpgradeCost();
    // A wait of 0 just empties the purse, so that the tap cannot be paid for in money.
    WaitPenniless(0);
    Game().Tap("SpeedCard");
    EXPECT_EQ(log.Count("BonusStage:TimedCards1:Upgrades:Speed"), 1);

    Game().Wait(wait - 0.5);
    EXPECT_FALSE(Game().CanTap("SpeedCard"));
    EXPECT_TRUE(Game().Shows("0.5"));
    Game().Wait(0.6);
    // The finished wait has brought the level to 2, so adding maxLevel - 3 stops one short of the
    // end: with 10 levels, 2 + 7 = 9. The last level is then reached by waiting as well.
    speed.Apply(speed.maxLevel - 3, true);
    Play("tap SpeedCard\nwait 30");
    EXPECT_TRUE(Find<UpgradeButtonWithTimer>().maxText->IsActiveSelf());
    EXPECT_FALSE(Game().CanTap("SpeedCard"));
}

}  // namespace
