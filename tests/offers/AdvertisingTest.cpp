/*
 * Checks when advertisements appear, what they answer and how they share the screen with pop-ups.
 * The tests start the game with chosen settings, let simulated time pass and tap buttons, then
 * compare the answers with the number of analytics events sent. Failures are produced by switches
 * on the local mediation client, and some tests raise its display events directly. Waits are
 * chosen to end just before or just after a moment at which something is due.
 */
#include "engine/core/Scenes.h"
#include "offers/OffersTest.h"
#include "offers/ads/AdManager.h"
#include "offers/ads/BannerNoAdsButtonManager.h"
#include "offers/bundles/BundlePopUpTimer.h"
#include "scenes/offers/AdPacing.h"
#include "sdk/clients/MediationClient.h"
#include "template/audio/AudioManager.h"

namespace {

class AdvertisingTest : public OffersTest {
protected:
    // Asks for a rewarded advertisement and notes its answers.
    void Request() {
        AdManager& ads = Find<AdManager>();
        ads.ShowRewarded({listener, [this] { answers += "watched;"; }}, {listener, [this] { answers += "failed;"; }});
        // Gives the advertisement time to appear or fail before the caller looks.
        Game().Wait(0.3);
    }

    // Owner of the handlers. As a member of the fixture it lives for the whole test, whatever
    // happens to the game's scenes.
    engine::Object listener;
    std::string answers;
};

TEST_F(AdvertisingTest, ARewardNeedsTheWholeAdvertisement) {
    Begin();
    Request();
    EXPECT_FALSE(AudioManager::Instance()->isMuted());
    // Closing early counts as a failure, so this request ends under Failed and not under Shown.
    Play("tap AdClose\nwait 0.2");
    EXPECT_EQ(answers, "failed;");

    Request();
    WatchAd();
    EXPECT_EQ(answers, "failed;watched;");
    EXPECT_EQ(Sent("AdManager:Rewarded:Requested"), 2);
    EXPECT_EQ(Sent("AdManager:Rewarded:Failed"), 1);
    EXPECT_EQ(Sent("AdManager:Rewarded:Shown"), 1);
}

TEST_F(AdvertisingTest, AFailedShowIsAnsweredButAFailedLoadIsNot) {
    Begin();
    AudioManager::Instance()->Mute(true);
    Find<LocalMediation>().failShows = true;
    // Begin has already loaded an advertisement, so the first request gets as far as a failed
    // show. With loading broken nothing replaces it, and the second request sends NotReady and
    // calls neither handler.
    Find<LocalMediation>().failLoads = true;
    Request();
    EXPECT_EQ(answers, "failed;");

    Request();
    EXPECT_EQ(answers, "failed;");
    EXPECT_EQ(Sent("AdManager:Rewarded:NotReady"), 1);
    // The mute was set before the requests, and a failed advertisement must not lift it.
    EXPECT_TRUE(AudioManager::Instance()->isMuted());
}

TEST_F(AdvertisingTest, AnAnswerAfterASceneChangeGrantsNothing) {
    Begin({{"rw_order", "7,1"}});
    const int before = Balls();
    TapWhenReady("ThreeBallOfferClaim");
    WaitFor("AdClose");
    // The scene that asked for the advertisement goes away while it is still open, so its reward
    // has nobody left to go to.
    engine::Scenes::Load("Stage1");
    WatchAd();
    EXPECT_EQ(Balls(), before);
    EXPECT_EQ(Save().GetNumberOfUsesOfTheSpecialBall(), 0);
}

TEST_F(AdvertisingTest, InterstitialsComeEveryThreeMinutesAndARewardedOnePostponesThem) {
    // An empty setting falls back to the built-in interval of 180 s: nothing is requested at 178
    // s, and the advertisement is there within the next 3.
    Begin({{"inter_time", ""}});
    Game().Wait(178);
    EXPECT_EQ(Sent("AdManager:Inter:Requested"), 0);
    TapWhenReady("AdClose", 3);
    Game().Wait(100);
    EXPECT_EQ(Sent("AdManager:Inter:Shown"), 1);

    Request();
    WatchAd();
    // 270 s have passed since the interstitial, more than an interval, but just 170 since the
    // rewarded one, which started the count anew.
    Game().Wait(170);
    EXPECT_EQ(Sent("AdManager:Inter:Requested"), 1);
}

TEST_F(AdvertisingTest, AnInterstitialWaitsForAPopUpAndTheNextPopUpWaitsForIt) {
    Begin({{"inter_time", "5"}, {"bundle_offr1", "2,3"}, {"rw_order", "0,15"}});
    Game().Wait(20);
    Play("tap StarterPackClaim\ntap StarterPackClose");
    // Keeps further bundles from opening during the waits measured below.
    Find<BundlePopUpTimer>().showBundle = false;
    // The interstitial has long been due at an interval of 5 s, yet after the pop-up closes it
    // holds back for kCalm seconds. One second earlier nothing may have been requested.
    Game().Wait(AdPacing::kCalm - 1);
    EXPECT_EQ(Sent("AdManager:Inter:Requested"), 0);

    WaitFor("AdClose", 2);
    Game().Wait(20);
    EXPECT_EQ(Sent("AdManager:Inter:Requested"), 1);
    // The unchanged index shows that no rewarded pop-up took its turn behind the open
    // advertisement.
    EXPECT_EQ(Save().GetRewardedIndex(), 0);
    Game().Tap("AdClose");
    WaitFor("IncomeOfferClaim", 4);
}

TEST_F(AdvertisingTest, ThePopUpsWaitForWhateverClientCoversTheGame) {
    using namespace Zelo::Vortan::Runtime;
    Begin({{"rw_order", "0,15"}});
    // Raised straight through the interface, so the stand-in's own screen never shows.
    auto& client = *MediationClient::Instance();
    client.AdEventRaised({.format = AdFormat::Rewarded, .kind = AdEvent::Kind::Displayed});
    // Long enough for the offer to have come up if the client's Displayed event had not held it
    // back.
    Game().Wait(30);
    EXPECT_FALSE(Game().CanTap("IncomeOfferClaim"));

    client.AdEventRaised({.format = AdFormat::Rewarded, .kind = AdEvent::Kind::Hidden});
    WaitFor("IncomeOfferClaim", 16);
}

// Passes through a Displayed and a Hidden event, because a hint that stayed suppressed after the
// first would never return.
TEST_F(AdvertisingTest, TheIdleHintComesBackOnceTheAdvertisementHasGone) {
    using namespace Zelo::Vortan::Runtime;
    Begin();
    auto& client = *MediationClient::Instance();
    client.AdEventRaised({.format = AdFormat::Rewarded, .kind = AdEvent::Kind::Displayed});
    Game().Wait(1);
    client.AdEventRaised({.format = AdFormat::Rewarded, .kind = AdEvent::Kind::Hidden});
    Game().Wait(16);
    EXPECT_TRUE(Game().Shows("Tap to speed up"));
}

TEST_F(AdvertisingTest, AFailedInterstitialIsTriedAgainAnIntervalLater) {
    Begin({{"inter_time", "5"}});
    Find<LocalMediation>().failShows = true;
    Find<LocalMediation>().failLoads = true;
    // Covers two intervals of 5 s: the first attempt fails to show, and the second finds nothing
    // loaded.
    Game().Wait(11);
    EXPECT_EQ(Sent("AdManager:Inter:Failed"), 1);
    EXPECT_EQ(Sent("AdManager:Inter:NotReady"), 1);

    Find<LocalMediation>().failShows = false;
    Find<LocalMediation>().failLoads = false;
    // The third attempt is due at 15 s, about 4 s from here, and succeeds now that both switches
    // are off.
    WaitFor("AdClose", 5);
}

TEST_F(AdvertisingTest, TheNoAdsButtonComesBackAfterACheckUnlessTheAdvertisementsAreGone) {
    Begin();
    auto& corner = Find<BannerNoAdsButtonManager>();
    for (const bool noAds : {false, true}) {
        Save().gameSave.noads = noAds;
        corner.CheckNoAds();
        // Stops half a second short of the delay, and the next wait ends half a second past it.
        // The button must be hidden at first in both rounds and then return only without the
        // purchase.
        Game().Wait(corner.delay - 0.5);
        EXPECT_FALSE(Game().CanTap("NoAdsButton"));
        Game().Wait(1);
        EXPECT_NE(Game().CanTap("NoAdsButton"), noAds);
    }
}

TEST_F(AdvertisingTest, NoAdsRemovesTheBannerAndInterstitialsForGoodButNotRewardedOnes) {
    Begin({{"inter_time", "5"}});
    Play("expect Banner\ntap NoAdsButton\ntap NoAdsClaim");
    EXPECT_EQ(Sent("UI:Shop:NoAds:Clicked"), 1);
    // The second round runs after a restart, so the purchase must have been saved. Each wait of 7
    // s exceeds the interval of 5 s.
    for (int start = 0; start < 2; ++start) {
        Game().Wait(7);
        EXPECT_FALSE(Game().Shows("Banner"));
        EXPECT_FALSE(Game().CanTap("NoAdsButton"));
        Game().Restart();
    }
    Game().Wait(1);
    // With advertisements removed the handler is still called, and before the rewarded request, so
    // a caller waiting for it can carry on.
    Find<AdManager>().ShowInter({listener, [this] { answers += "at once;"; }});
    Request();
    WatchAd();
    EXPECT_EQ(answers, "at once;watched;");
    EXPECT_EQ(Sent("AdManager:Inter:Requested"), 0);
}

}  // namespace
