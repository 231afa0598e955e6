/*
 * Follows the offer cards that a clock opens in a remote order: how they open, how they are paid
 * for with an advertisement or a ticket, and what a refusal leaves behind. Most tests skip the
 * clock by calling Open, which rewrites the shared order, while a few let the order run as given.
 * A claim changes the save, the board or a boost, and a refusal may turn the card into a mini
 * button. Whatever happens to a card, play has to go on afterwards, and PlayGoesOn gathers the
 * signs of that.
 */
#include "economy/income/EarnedMoneyAmountCalculator.h"
#include "economy/income/IncomeController.h"
#include "offers/OffersTest.h"
#include "offers/boosts/AutoClickController.h"
#include "offers/cycle/RewardedCardManager.h"
#include "offers/cycle/RewardedController.h"
#include "offers/cycle/RewardedTimer.h"
#include "playfield/speed/ClickCounter.h"
#include "playfield/speed/SpeedManager.h"
#include "scenes/offers/OfferContent.h"
#include "scenes/offers/RemoteAssets.h"
#include "ui/sorting/SortingElement.h"

namespace {

using engine::Shared;

class OfferCardsTest : public OffersTest {
protected:
    // Opens that kind's card now, and leaves the clock with nothing more to open.
    void Open(RewardedType kind) {
        // A waiting time of 0 makes the clock open the card within the next steps. It is raised to
        // 9999 afterwards, since otherwise the only entry would come round again as soon as the
        // card is gone.
        Shared<RemoteAssets>().offerOrder.sortInfos = {{kind, 0}};
        Game().Step(3);
        Shared<RemoteAssets>().offerOrder.sortInfos.front().time = 9999;
    }

    void Decline(RewardedType kind, const std::string& name) {
        Open(kind);
        TapWhenReady(name + "Decline");
        // Gives the card time to leave the screen, so that the next step does not meet it halfway.
        Game().Wait(0.7);
    }

    // A finished offer has to undo four things: the sound is back, no card counts as open, cards
    // may be shown again, and the clock runs. Missing one of them would silence the game or stop
    // the offers for good.
    bool PlayGoesOn() {
        const auto& clock = Find<RewardedTimer>();
        return !OfferMutes() && !Find<RewardedController>().isAnyRewardedOpen && clock.showRewarded &&
               clock.IsRunning();
    }
};

TEST_F(OfferCardsTest, TheOrderMovesOnWhenACardOpensAndOutlastsARestart) {
    Begin({{"rw_order", "2,0,4"}});
    // With the 0.6 seconds from Begin this makes 3.8, just short of the order's 4; the next 0.4
    // seconds pass it.
    Game().Wait(3.2);
    EXPECT_FALSE(Game().Shows("DOUBLE SPEED"));
    Play("wait 0.4\nexpect DOUBLE SPEED");
    EXPECT_TRUE(OfferMutes());
    // The controls arrive in steps: none can be pressed at first, then the claim, and only later
    // the decline.
    EXPECT_FALSE(Game().CanTap("SpeedOfferClaim"));
    Game().Wait(1.5);
    EXPECT_TRUE(Game().CanTap("SpeedOfferClaim"));
    EXPECT_FALSE(Game().CanTap("SpeedOfferDecline"));

    // The restart comes while the speed card is open. The order had already moved on, so income is
    // next, and speed returns after it when the order starts over. That makes two showings of
    // speed.
    Game().Restart();
    TapWhenReady("IncomeOfferDecline");
    WaitFor("SpeedOfferDecline");
    EXPECT_EQ(Sent("SpecialOffers:0:Shown:Speed"), 2);
    EXPECT_EQ(Sent("SpecialOffers:0:Rejected:Income"), 1);
}

TEST_F(OfferCardsTest, TheCardOutlastsAnAdvertisementClosedEarlyAndClosesOnItsReward) {
    Begin();
    const int before = Balls();
    Open(RewardedType::ThreeBallOffer);
    TapWhenReady("ThreeBallOfferClaim");
    // Closes the advertisement as soon as it can be closed, before its end, unlike WatchAd. No
    // balls may come of it, and the claim has to be available again.
    TapWhenReady("AdClose");
    TapWhenReady("ThreeBallOfferClaim");
    EXPECT_EQ(Balls(), before);

    WatchAd();
    EXPECT_EQ(Balls(), before + 3);
    EXPECT_EQ(Sent("SpecialOffers:0:Claimed:ThreeBallOffer"), 1);
    EXPECT_EQ(Save().GetNumberOfUsesOfTheSpecialBall(), 1);
    EXPECT_TRUE(PlayGoesOn());
}

// A panel that comes and goes over the card leaves the sorter thinking that nothing is open, so the advertisement then
// hides every container, the card's too, and the card closes on its reward while still hidden.
TEST_F(OfferCardsTest, TheClockGoesOnAfterAnAdvertisementPlayedOverACardThatAnotherPanelCovered) {
    Begin();
    Open(RewardedType::ThreeBallOffer);
    // Closed containers are inactive, so without Include the search would miss the shop panel.
    const auto containers = engine::FindAll<SortingElement>(engine::Inactive::Include);
    const auto shop =
        std::ranges::find(containers, "ShopPanel", [](const auto& each) { return each->GetObject().name; });
    // Stops the test here if the panel was not found, because the end iterator must not be
    // dereferenced below.
    ASSERT_NE(shop, containers.end());
    (*shop)->SetElementOpened();
    (*shop)->SetElementClosed();
    TapWhenReady("ThreeBallOfferClaim");
    WatchAd();
    EXPECT_TRUE(PlayGoesOn());
}

TEST_F(OfferCardsTest, BoostsBoughtWithTicketsRunAcrossARestartAndEndOnTime) {
    Begin();
    // One ticket for each boost. The count falling to 0 with no advertisement requested shows that
    // each was paid for with a ticket.
    Save().SetTicketCount(3);
    for (const auto& [kind, name] : {std::pair{RewardedType::IncomeRewarded, "IncomeOfferClaim"},
                                     {RewardedType::SpeedIncrease, "SpeedOfferClaim"},
                                     {RewardedType::FreeClick, "AutoTapOfferClaim"}}) {
        Open(kind);
        TapWhenReady(name);
    }
    EXPECT_EQ(Save().GetTicketCount(), 0);
    EXPECT_EQ(Sent("AdManager:Rewarded:Requested"), 0);
    EXPECT_EQ(Sent("SpecialOffers:0:ClaimedWithTicket::Income"), 1);

    Game().Wait(10.3);
    const float speedLeft = Find<SpeedManager>().RemainingTime();
    Game().Restart();
    // The time left is saved in whole seconds: 19.6 before the restart comes back as 19.
    EXPECT_NEAR(Find<SpeedManager>().RemainingTime(), std::trunc(speedLeft), 0.1);
    Play("wait 15\nexpect 00:03");
    EXPECT_EQ(Find<IncomeController>().rewardedMultiplier, 2);
    EXPECT_TRUE(Find<SpeedManager>().multiplySpeed);
    EXPECT_GT(Find<ClickCounter>().clickCount, 100);

    // About 3 seconds were left, so after 5 more all three boosts have to be over and their
    // effects undone.
    Game().Wait(5);
    EXPECT_EQ(Find<IncomeController>().rewardedMultiplier, 1);
    EXPECT_FALSE(Find<SpeedManager>().multiplySpeed);
    EXPECT_FALSE(Find<AutoClickController>().isAutoClick);
    // Time enough for the countdowns to leave the screen as well.
    Game().Wait(11);
    EXPECT_FALSE(Game().Shows("00:0"));
}

TEST_F(OfferCardsTest, ARefusedOfferWaitsOnItsButtonWhileASlotIsFreeAndItsTimeLasts) {
    // The second number is a percentage, so 50 is stored as 0.5.
    Begin({{"constants1", "100,50,100"}});
    Decline(RewardedType::SpeedIncrease, "SpeedOffer");
    Decline(RewardedType::IncomeRewarded, "IncomeOffer");
    // The two refusals before hold both places for mini buttons. The third card is refused without
    // getting one, and play has to go on all the same.
    Open(RewardedType::FreeClick);
    TapWhenReady("AutoTapOfferDecline");
    EXPECT_TRUE(PlayGoesOn());
    EXPECT_FALSE(Game().CanTap("AutoTapOfferMini"));

    Game().Tap("SpeedOfferMini");
    WatchAd();
    EXPECT_TRUE(Find<SpeedManager>().multiplySpeed);
    EXPECT_EQ(Sent("SpecialOfferButtons :0:Claimed:Speed"), 1);
    EXPECT_FALSE(Game().CanTap("SpeedOfferMini"));
    EXPECT_TRUE(Game().CanTap("IncomeOfferMini"));
    // The income offer was left unused, so its button disappears when its time is up.
    Game().Wait(10);
    EXPECT_FALSE(Game().CanTap("IncomeOfferMini"));

    // A card that has flown away comes back whole.
    Open(RewardedType::SpeedIncrease);
    TapWhenReady("SpeedOfferClaim", 1);
}

TEST_F(OfferCardsTest, AMoneyOfferThatComesBackFromTheSavePaysItsPrice) {
    Begin();
    Decline(RewardedType::MoneyOffer, "MoneyOffer");
    Play("wait 20\nrestart\nwait 0.6\nexpect 00:29");
    Save().SetTicketCount(1);
    const float price =
        Find<EarnedMoneyAmountCalculator>().GetMaxEarnMoney() * Shared<OfferContent>().moneyOfferSeconds;
    const float before = Save().GetMoney();
    Game().Tap("MoneyOfferMini");
    // The balls earn during the tap as well, so the gain may differ from the price by a tenth.
    EXPECT_NEAR(Save().GetMoney() - before, price, price / 10);
    // A claim on the mini button does not raise this counter, whereas a claim on the card does.
    EXPECT_EQ(Save().GetNumberOfUsesOfTheSpecialBall(), 0);
    EXPECT_FALSE(Game().CanTap("MoneyOfferMini"));
}

TEST_F(OfferCardsTest, AMoneyOfferCountsAsClaimedWhenItsAdvertisementIsAskedFor) {
    Begin();
    Open(RewardedType::MoneyOffer);
    // The card says what the money is, which is what the price above counts.
    EXPECT_TRUE(Game().Shows(fmt::format("top income for {} seconds", Shared<OfferContent>().moneyOfferSeconds)));
    TapWhenReady("MoneyOfferClaim");
    // Closed before its end, the advertisement pays nothing, which the small amount of money below
    // confirms. The claim is already counted by then, because counting happens at the request.
    TapWhenReady("AdClose");
    EXPECT_EQ(Sent("SpecialOffers:0:Claimed:MoneyOffer"), 1);
    EXPECT_EQ(Save().GetNumberOfUsesOfTheSpecialBall(), 1);
    EXPECT_LT(Save().GetMoney(), 30);
}

TEST_F(OfferCardsTest, BallsForAFullBoardCostNothing) {
    Begin();
    FillBoard();
    for (const auto& [kind, name] :
         {std::pair{RewardedType::ThreeBallOffer, "ThreeBallOffer"}, {RewardedType::ExtraBall, "ExtraBallOffer"}}) {
        Open(kind);
        // Tried without a ticket and then with one, since the two ways of paying each need to be
        // refused before anything is taken.
        for (const int tickets : {0, 1}) {
            Save().SetTicketCount(tickets);
            TapWhenReady(fmt::format("{}Claim", name));
            EXPECT_EQ(Save().GetTicketCount(), tickets);
        }
        EXPECT_TRUE(Game().Shows("BOARD IS FULL"));
        TapWhenReady(fmt::format("{}Decline", name));
        Game().Wait(0.7);
    }
    EXPECT_EQ(Sent("AdManager:Rewarded:Requested"), 0);
}

TEST_F(OfferCardsTest, AMissingCardOrButtonDoesNotStopTheCycle) {
    Begin();
    Find<RewardedController>().RewardedInfos.at(RewardedType::SpeedIncrease)->minimizedCard = nullptr;
    // The SpecialBall entry must not hold up the one behind it. Declining the speed card, whose
    // mini card was removed, must still let play resume.
    Shared<RemoteAssets>().offerOrder.sortInfos = {{RewardedType::SpecialBall, 1}, {RewardedType::SpeedIncrease, 1}};
    TapWhenReady("SpeedOfferDecline");
    EXPECT_EQ(log.errors.size(), 1);
    EXPECT_TRUE(PlayGoesOn());
}

TEST_F(OfferCardsTest, ADamagedBoostRecordIsPassedOver) {
    Begin();
    ObjectSaveData record{.guid = "boost-income", .genericValues = {}};
    record.AddGenericValue("active", true);
    record.AddGenericValue("remainingTime", 20.0f);
    // The multiplier is stored as text while the other two values are well formed. The record has
    // to be dropped as a whole: multiply stays false although active is true.
    record.AddGenericValue("multiplier", std::string("two"));
    Save().SaveValue(SaveType::Boost, record);
    // Written out before the crash, so that the next start reads the damaged record.
    Save().Write();
    Game().Crash();
    Game().Start();
    Game().Wait(1);
    EXPECT_FALSE(Find<IncomeController>().multiply);
    EXPECT_EQ(log.Count("passed over its saved record"), 1);
    EXPECT_GT(Balls(), 0);
}

TEST_F(OfferCardsTest, BothClocksWaitWhileAnotherPanelIsOpen) {
    Begin({{"rw_order", "0,2"}, {"bundle_offr1", "2,3"}});
    Play("tap ShopButton\nwait 10\ntap ShopClose");
    // Neither index is negative, so a sum of 0 means that both orders are still at their first
    // entry.
    EXPECT_EQ(Save().GetRewardedIndex() + Save().GetBundlePopUpIndex(), 0);
    WaitFor("IncomeOfferDecline");
    // Ten seconds are far more than the bundle's 3, so only the open income card can be holding it
    // back.
    Game().Wait(10);
    EXPECT_EQ(Save().GetBundlePopUpIndex(), 0);
    Game().Tap("IncomeOfferDecline");
    TapWhenReady("StarterPackClose");
    EXPECT_TRUE(PlayGoesOn());
}

}  // namespace
