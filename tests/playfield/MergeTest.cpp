/*
 * Merging three balls of one level into one of the next is tried here by money, by ticket, by the
 * Space key and by a finished advertisement. The tests load chosen balls, set the money in
 * relation to the current price, start a merge and compare levels, money, tickets, price and log.
 * A merge takes time, so some tests wait it out with kWholeMerge while others act in the middle of
 * it.
 */
#include "economy/progress/InitialBallCountManager.h"
#include "economy/upgrades/RewardedUpgradeManager.h"
#include "offers/cycle/RewardedController.h"
#include "playfield/BoardTest.h"
#include "playfield/balls/BallMovementController.h"
#include "playfield/merge/BallMergeController.h"
#include "playfield/merge/MergeButtonController.h"
#include "template/GameManager.h"

using namespace engine;
using testing::ElementsAre;

class Merging : public BoardTest {
protected:
    // Seconds that outlast a merge and its animation. After this wait the levels are final and
    // CanMerge() holds again.
    static constexpr double kWholeMerge = 3.5;

    MergeButtonController& Button() { return Find<MergeButtonController>(); }
    // Read anew at each call. A paid merge raises it, so tests keep the earlier value in a local
    // before they merge.
    float Price() { return static_cast<float>(Button().neededMoneyAmountToMerge); }
};

TEST_F(Merging, TheLowestTripleBecomesOneBallForExactlyThePrice) {
    LoadBalls({0, 0, 1, 1, 1, 2, 2, 2});
    const float price = Price();
    // Three more than the price, so that a charge of exactly the price leaves 3.
    FreezeWith(price + 3);
    Game().Tap("MergeButton");
    EXPECT_EQ(Money(), 3);
    EXPECT_GT(Price(), price);
    EXPECT_EQ(Save().GetProgress(0), 1);
    EXPECT_EQ(log.Count("UI:Upgrades :0:UpgradedWithMoney:Merge:1"), 1);

    // The three 2s could merge next and the money is ample, so only the merge still under way
    // keeps the button shut.
    Save().SetMoney(1e6);
    EXPECT_FALSE(Game().CanTap("MergeButton"));
    Time::SetScale(1);
    Game().Wait(kWholeMerge);
    // Two 0s are no triple, so the three 1s became one 2 beside the three that were there: eight
    // balls are now six.
    EXPECT_THAT(Levels(), ElementsAre(0, 0, 2, 2, 2, 2));
    EXPECT_TRUE(Find<BallMergeController>().CanMerge());

    // These come out of the pool that the stopped balls went into.
    Board().EnableNewSprings(PoolType::Ball2, {}, true);
    for (const Ref<Ball>& ball : Balls().activeBalls) {
        EXPECT_TRUE(ball->BallMovementController()->move);
    }
}

TEST_F(Merging, TheButtonShowsFromHalfThePriceAndWorksFromTheWhole) {
    LoadBalls({0, 0, 0});
    // Exactly half the price does not show the button yet, and 0.99 of it shows a button that
    // cannot be tapped.
    for (const auto& [share, shown, usable] : {std::tuple{0.5f, false, false}, {0.99f, true, false}, {1, true, true}}) {
        FreezeWith(Price() * share);
        EXPECT_EQ(Button().parent->IsActiveSelf(), shown) << share;
        EXPECT_EQ(Game().CanTap("MergeButton"), usable) << share;
    }
}

TEST_F(Merging, TheTopLevelIsNeitherOfferedNorChargedFor) {
    // The 7s are three of a kind but cannot rise, and a lone 0 is no triple.
    LoadBalls({7, 7, 7, 0});
    FreezeWith(1e6);
    Save().SetTicketCount(1);
    EXPECT_FALSE(Game().CanTap("MergeButton"));
    // These calls and the key go past the closed button, so each way in has to refuse by itself
    // before it takes money or a ticket or counts progress.
    Button().Merge();
    Button().FreeUpgrade();
    Game().PressKey(Key::Space);
    EXPECT_EQ(Money(), 1e6);
    EXPECT_EQ(Save().GetTicketCount(), 1);
    EXPECT_EQ(Save().GetProgress(0), 0);
}

TEST_F(Merging, ATicketMergesForNoMoney) {
    LoadBalls({0, 0, 0, 1});
    const float price = Price();
    Button().rewardedManager->isRewardedUseable = true;
    Save().SetTicketCount(2);
    // One short of the price, so only the ticket can pay. The price still rises afterwards, as
    // after a merge for money.
    FreezeWith(price - 1);
    Game().Tap("MergeFree");
    EXPECT_EQ(Money(), price - 1);
    EXPECT_EQ(Save().GetTicketCount(), 1);
    EXPECT_GT(Price(), price);
    EXPECT_FALSE(Button().rewardedManager->isRewardedUseable);
    EXPECT_TRUE(Find<BallMergeController>().animating);
}

TEST_F(Merging, AnAdvertisementThatEndsTooLateCountsForNothing) {
    LoadBalls({0, 0, 0, 1});
    const float price = Price();
    Button().rewardedManager->isRewardedUseable = true;
    // A merge by this key leaves the price and mergeCount alone, so a change in either would come
    // from the Upgrade() calls.
    Game().PressKey(Key::Space);
    Button().Upgrade();
    Game().Wait(kWholeMerge);
    // The first call came during a merge; now only two 1s are left, which are no triple. Neither
    // call may use up the reward.
    Button().Upgrade();
    EXPECT_THAT(Levels(), ElementsAre(1, 1));
    EXPECT_EQ(Price(), price);
    EXPECT_EQ(Save().gameSave.mergeCount, 0);
    EXPECT_TRUE(Button().rewardedManager->isRewardedUseable);
}

TEST_F(Merging, QuittingAtAnyMomentKeepsTheMergeAndABallBoughtMeanwhile) {
    // At the start and twice within the animation. The merge has to be in the save from its first
    // moment, or a restart would bring the three 0s back.
    for (const double seconds : {0.0, 1.0, 2.2}) {
        LoadBalls({0, 0, 0, 1});
        Save().SetMoney(Price());
        Button().Merge();
        Game().Wait(seconds);
        if (seconds > 0) {
            Board().NewSprings();
        }
        Game().Restart();
        // The 0s became a 1 beside the old 1. The extra 0 is the ball added after the wait, which
        // the first round leaves out.
        EXPECT_EQ(Levels(), seconds > 0 ? std::vector({0, 1, 1}) : std::vector({1, 1}));
    }
}

TEST_F(Merging, OffersAreHeldOnlyWhenTheOneMoreBallPanelFollows) {
    for (const auto& [level, announced] : {std::pair{0, false}, {1, true}}) {
        LoadBalls({level, level, level});
        Game().Wait(1);
        Find<GameManager>().popUpShow = true;
        Find<InitialBallCountManager>().SetInactiveBallLevels(0, {1});
        Game().PressKey(Key::Space);
        EXPECT_EQ(Find<RewardedController>().isAnyRewardedOpen, announced);
        Game().Wait(kWholeMerge + 3);
        // LoadBalls saved the loaded level as the highest known, so the merged ball is a new level
        // in both rounds, panel or not.
        EXPECT_EQ(log.Count(fmt::format("UnGame:BallMergeLevelUnlocks:{}", level + 1)), 1);
        EXPECT_EQ(Game().CanTap("OneMoreBallDecline"), announced);
    }
    Play("bot idle 5");
    EXPECT_FALSE(Find<RewardedController>().isAnyRewardedOpen);
}
