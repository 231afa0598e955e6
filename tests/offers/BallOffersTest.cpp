/*
 * Plays the first stage to check the offers that hand out balls: the extra ball button, the one
 * more ball card that follows a new level, and the special ball that is bought or earned with an
 * advertisement. Tests start through Begin, whose remote values can shorten the waits, then act on
 * named controls and read the outcome from the save, the board, the sent events and the managers.
 * A refused card lives on as a mini button that keeps the extra ball button away until it is used.
 * The second fixture adds buying and finding the special ball.
 */
#include "economy/upgrades/SpecialBallButtonManager.h"
#include "offers/OffersTest.h"
#include "offers/balls/OneMoreNewBallRewardedManager.h"
#include "offers/cycle/RewardedTimer.h"
#include "playfield/balls/Ball.h"
#include "playfield/balls/BallMoneyController.h"
#include "playfield/special/SpecialBallManager.h"
#include "playfield/special/SpecialBallUIManager.h"
#include "playfield/speed/SpeedManager.h"
#include "scenes/offers/OfferContent.h"
#include "template/GameManager.h"

namespace {

using engine::Ref;

class BallOffersTest : public OffersTest {
protected:
    // Needs a board where one press of Space leads to a merge into a new level, as the stage has
    // after Begin.
    void ReachNewLevel() {
        Game().PressKey(engine::Key::Space);
        WaitFor("OneMoreBallClaim");
    }

    // Levels count from 0 here, so level 1 is the first one made by a merge; at() throws if the
    // list has no such level.
    static int BallsOfLevel(int level) { return BallsManager::Instance()->GetBallCount_Level().at(level); }
    ExtraBallRewardedButtonManager& ExtraBallButton() { return *Find<OneMoreNewBallRewardedManager>().rewardedToClose; }
    static const OfferContent& Content() { return engine::Shared<OfferContent>(); }
};

// The third number of constants1 is a percentage: 1 is stored as 0.01, so the button opens after a
// hundredth of its usual time.
TEST_F(BallOffersTest, TheExtraBallIsClaimableAndRegeneratingByTurns) {
    Begin({{"constants1", "100,100,1"}});
    Save().SetMaxBallLevel(7);
    EXPECT_FALSE(Game().CanTap("ExtraBall"));
    TapWhenReady("ExtraBall", Content().extraBall.opensAfter / 100);
    WatchAd();
    // The first claim was paid with an advertisement. The ticket pays for this one, which is why
    // only one advertisement request is counted at the end.
    Save().SetTicketCount(1);
    Game().Tap("ExtraBall");
    EXPECT_EQ(BallsOfLevel(Content().extraBallLevels.front()), 2);
    EXPECT_EQ(Save().gameSave.extraBallLevel, 2);
    EXPECT_EQ(Sent("SpecialOfferButtons:0:Claimed:ExtraBall"), 1);
    EXPECT_EQ(Sent("SpecialOfferButtons:1:Claimed:ExtraBall"), 0);

    Game().Wait(Content().extraBall.claimable + Content().extraBall.regenerates - 6);
    EXPECT_FALSE(Game().CanTap("ExtraBall"));
    EXPECT_TRUE(Game().Shows("00:02"));
    WaitFor("ExtraBall", 4);

    // No ticket is left, so a claim that went through would have to request a second
    // advertisement; the count staying at 1 shows that a full board stops it first.
    FillBoard();
    Game().Tap("ExtraBall");
    EXPECT_EQ(Save().gameSave.extraBallLevel, 2);
    EXPECT_EQ(Sent("AdManager:Rewarded:Requested"), 1);
}

TEST_F(BallOffersTest, ANewLevelOffersOneMoreOfIt) {
    Begin();
    ReachNewLevel();
    EXPECT_TRUE(OfferMutes());
    Game().Tap("OneMoreBallClaim");
    WatchAd();
    EXPECT_EQ(BallsOfLevel(1), 2);
    EXPECT_EQ(Sent("SpecialOffers:0:Claimed:OneMoreBall"), 1);
    EXPECT_FALSE(OfferMutes());
}

// The claim has to be turned down before the ticket is spent, yet the card must still end: the
// offer clock may open cards again and the mute is lifted.
TEST_F(BallOffersTest, OneMoreBallOnAFullBoardCostsNothingAndStillResumesTheClock) {
    Begin();
    ReachNewLevel();
    FillBoard();
    Save().SetTicketCount(1);
    Game().Tap("OneMoreBallClaim");
    EXPECT_EQ(Save().GetTicketCount(), 1);
    EXPECT_TRUE(Find<RewardedTimer>().showRewarded);
    EXPECT_FALSE(OfferMutes());
}

// A third number of 5 means 0.05 of the usual wait, so after 20 seconds only the refused ball's
// mini button can be what keeps the extra ball away.
TEST_F(BallOffersTest, ARefusedBallStandsInForTheExtraBallEvenAcrossARestart) {
    Begin({{"constants1", "100,100,5"}});
    ReachNewLevel();
    Play("tap OneMoreBallDecline\nrestart\nwait 20");
    EXPECT_FALSE(Game().CanTap("ExtraBall"));
    // The target is already closed at this point; closing it once more must not disturb the mini
    // button or the later reopening.
    Find<OneMoreNewBallRewardedManager>().CloseTarget();
    Save().SetTicketCount(1);
    Game().Tap("OneMoreBallMini");
    EXPECT_EQ(BallsOfLevel(1), 2);
    EXPECT_FALSE(Game().CanTap("OneMoreBallMini"));
    EXPECT_FALSE(ExtraBallButton().isOpened);

    WaitFor("ExtraBall", 16);
    Find<OneMoreNewBallRewardedManager>().OpenTarget();
    EXPECT_TRUE(ExtraBallButton().isOpened);
}

// The shop opens while the merge is still under way. The card has to hide it, and declining has to
// bring it back, or ShopClose could not be tapped.
TEST_F(BallOffersTest, APanelOpenedDuringAMergeComesBackAfterTheOffer) {
    Begin();
    Play("key Space\nwait 1\ntap ShopButton");
    EXPECT_TRUE(Game().CanTap("ShopClose"));
    WaitFor("OneMoreBallDecline");
    EXPECT_FALSE(Game().Shows("SUPER PACK"));
    Play("tap OneMoreBallDecline\ntap ShopClose\ntap OneMoreBallMini");
    EXPECT_TRUE(Find<RewardedTimer>().IsRunning());
}

TEST_F(BallOffersTest, NoBallIsOfferedWhilePopUpsAreSwitchedOff) {
    Begin({{"constants1", "100,100,1"}});
    Find<GameManager>().popUpShow = false;
    Play("key Space\nwait 8");
    // The event is sent although no card appears, so the sent events alone do not prove that an
    // offer was visible.
    EXPECT_EQ(Sent("SpecialOffers:0:Shown:OneMoreBall"), 1);
    EXPECT_FALSE(Game().CanTap("OneMoreBallDecline"));
    EXPECT_FALSE(Game().CanTap("ExtraBall"));
    EXPECT_FALSE(OfferMutes());
}

class SpecialBallTest : public BallOffersTest {
protected:
    // Returns the price.
    float Buy() {
        // Money is set to exactly the price, so whatever is left after the tap was earned since,
        // not left over.
        const auto price = static_cast<float>(Find<SpecialBallButtonManager>().cost);
        Save().SetMoney(price);
        Game().Tap("SpecialBall");
        return price;
    }

    void BeginWithButtonOpen() {
        // The first number of constants2 is a percentage too: 1 becomes 0.01 of the opening wait,
        // which the extra second then covers.
        Begin({{"constants2", "1,100,100"}});
        Game().Wait(1);
    }

    // The special ball is recognised by having no save record of its own. The result is null when
    // no such ball is on the board.
    static Ref<Ball> SpecialBall() {
        const auto balls = engine::FindAll<Ball>();
        const auto special = std::ranges::find_if(balls, [](const auto& ball) { return !ball->save; });
        return special == balls.end() ? nullptr : *special;
    }

    // Call it only while a special ball is on the board, since the null result is not checked.
    static float Pay() { return SpecialBall()->BallMoneyController()->earnedMoney; }
};

TEST_F(SpecialBallTest, ItIsPaidByItsPriceAndLeavesItsLifeAfterTheLastPurchase) {
    BeginWithButtonOpen();
    EXPECT_FALSE(Game().CanTap("SpecialBall"));
    const int balls = Balls();
    const float life = Content().specialBallLife;
    const float price = Buy();
    EXPECT_LT(Save().GetMoney(), price / 2);
    // Over its whole life at minimum speed the ball earns one and a half times its price. A price
    // of 600, a life of 30 and a speed of 2 would give 1.5 * 600 / 60 = 15.
    EXPECT_NEAR(Pay(), 1.5f * price / (life * Find<SpeedManager>().minSpeed), 0.06);

    // Buying again while the ball is alive restarts its life: it is still there one second before
    // a full life has passed since this purchase, and gone one second after.
    Game().Wait(20);
    Buy();
    Game().Wait(life - 1);
    EXPECT_TRUE(SpecialBall());
    Game().Wait(2);
    EXPECT_FALSE(SpecialBall());
    EXPECT_EQ(Balls(), balls);
}

TEST_F(SpecialBallTest, ARestartKeepsItsPayItsLifeAndTheTimeLeft) {
    BeginWithButtonOpen();
    Buy();
    const float pay = Pay();
    const float life = Content().specialBallLife;
    // Leaves about 5.5 seconds, so the restart happens in the middle of the ball's life.
    Game().Wait(life - 5.5);
    Game().Restart();
    EXPECT_FLOAT_EQ(Pay(), pay);
    // rewardedTime has to stay the full life rather than become the time that was left at the
    // restart.
    EXPECT_EQ(Find<SpecialBallManager>().rewardedTime, life);

    // Less than a second is left now, which is resumed as none.
    Game().Wait(4.5);
    EXPECT_TRUE(SpecialBall());
    Play("restart\nwait 0.2");
    EXPECT_FALSE(SpecialBall());
    EXPECT_LT(Save().GetMoney(), 1000);
}

TEST_F(SpecialBallTest, ARestartDoesNotCutTheRegenerationShortAndThenItIsOfferedFree) {
    BeginWithButtonOpen();
    const OfferButtonTimes times = Content().specialBall;
    // The button goes unclaimed for its whole claimable time, and about 20 seconds of regeneration
    // follow before the restart.
    Game().Wait(times.claimable + 20);
    Play("restart\nwait 3");
    EXPECT_FALSE(Find<SpecialBallUIManager>().isActive);
    // The timer counts up. About 20 seconds before the restart and 3 after it give roughly 22; a
    // regeneration begun afresh would show about 3.
    EXPECT_NEAR(Find<SpecialBallUIManager>().timer, 22, 1);
    // With this much money the price cannot be the reason for the refusal, so it must be the
    // regeneration.
    Save().SetMoney(1e6);
    EXPECT_FALSE(Game().CanTap("SpecialBall"));

    Game().Wait(times.regenerates - 21);
    Save().SetMoney(0);
    TapWhenReady("SpecialBallFree", 1);
    WatchAd();
    EXPECT_TRUE(SpecialBall());
}

TEST_F(SpecialBallTest, AClaimOnTheOfferButtonTakesAnAdvertisementEvenWithATicket) {
    Begin();
    Save().SetTicketCount(1);
    // Called directly rather than through a tap, so the ticket is at hand and the advertisement
    // must be taken all the same.
    ExtraBallButton().ClaimSpecialBall();
    WatchAd();
    EXPECT_TRUE(SpecialBall());
    EXPECT_EQ(Save().GetTicketCount(), 1);
}

TEST_F(SpecialBallTest, WithoutACoupleOfItsOwnItBorrowsOneFromTheBoard) {
    Begin();
    const int balls = Balls();
    // Emptying the manager's own couple forces it to find one on the board. The argument 2 is the
    // ball's life in seconds, so it is gone after 2.2.
    Find<SpecialBallManager>().targetSprings = {};
    Find<SpecialBallManager>().GetSpecialBall(2);
    EXPECT_EQ(Balls(), balls + 1);
    Game().Wait(2.2);
    EXPECT_EQ(Balls(), balls);

    // On a full board no couple is free to borrow, and the call has to return without placing a
    // ball.
    FillBoard();
    Find<SpecialBallManager>().GetSpecialBall(2);
    EXPECT_FALSE(SpecialBall());
}

}  // namespace
