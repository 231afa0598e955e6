/*
 * Hints, warnings and pop-ups are tested here by playing scripts and asking what is on screen
 * afterwards. Time in the game adds up over the scripts of a test, so each wait continues from the
 * one before and the order of the checks matters. Waits are chosen just below and just above a
 * delay. Money serves as the sign of whether the game is running or standing still.
 */
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "offers/boosts/AutoClickController.h"
#include "scenes/panels/PanelContent.h"
#include "template/GameManager.h"
#include "ui/PanelTest.h"
#include "ui/rating/RateUsPopup.h"
#include "ui/sorting/UISorter.h"

using namespace engine;

namespace {

class NoticesTest : public PanelTest {
protected:
    bool After(const std::string& script, std::string_view text) {
        Play(script);
        return Game().Shows(text);
    }
};

TEST_F(NoticesTest, TheHintComesToAnIdlePlayerOnly) {
    constexpr std::string_view kHint = "Tap to speed up";
    EXPECT_FALSE(After("wait 14.5", kHint));
    // The hint is missing at 14.5 seconds and there at 15.5. The tap that follows starts the count
    // again.
    EXPECT_TRUE(After("wait 1", kHint));
    EXPECT_FALSE(After("tap PlayArea\nwait 14.5", kHint));
    EXPECT_FALSE(After("tap BallsButton\nwait 20", kHint));
    EXPECT_FALSE(After("tap BallsClose\nwait 1", kHint));
    Find<AutoClickController>().SetAutoClick(20, true);
    EXPECT_FALSE(After("wait 19", kHint));
    // 19 + 16 makes 35 seconds: the 20 of automatic clicking, then the usual 15 of idling, which
    // are counted only from its end.
    EXPECT_TRUE(After("wait 16", kHint));
}

TEST_F(NoticesTest, TheGameStandsStillWhileTheNetworkIsGone) {
    constexpr std::string_view kWarning = "NO CONNECTION";
    // Eight seconds without a network in all, but the short return splits them, and the count
    // starts over. Another 1.5 makes 5.5 in one stretch, which is enough.
    EXPECT_FALSE(After("network off\nwait 4\nnetwork on\nwait 0.1\nnetwork off\nwait 4", kWarning));
    EXPECT_TRUE(After("wait 1.5", kWarning));
    const float money = Save().GetMoney();
    EXPECT_TRUE(After("wait 10\ntap NoNetworkRetry", kWarning));
    // Exact equality is meant: ten seconds under the warning must not earn anything, and a retry
    // without a network does not lift it.
    EXPECT_EQ(Save().GetMoney(), money);
    EXPECT_FALSE(Game().CanTap("PlayArea"));

    EXPECT_FALSE(After("network on\nwait 5", kWarning));
    EXPECT_GT(Save().GetMoney(), money);
}

TEST_F(NoticesTest, PopUpsWaitBehindTheNetworkWarningAsTheyWere) {
    constexpr std::string_view kWelcome = "WELCOME BACK!";
    // The welcome is already up when the network has been gone for a second, so the warning later
    // has to push it aside.
    EXPECT_TRUE(After("wait 20\nrestart 3\nnetwork off\nwait 1", kWelcome));
    EXPECT_FALSE(After("wait 6\nexpect NO CONNECTION", kWelcome));
    // The pop-up returns by itself, and claiming below still pays, so it was put away without
    // being closed.
    EXPECT_TRUE(After("network on\nwait 1", kWelcome));
    const float money = Save().GetMoney();
    Play("tap OfflineClaim\nwait 1");
    EXPECT_GT(Save().GetMoney(), money);
}

TEST_F(NoticesTest, ASceneChangeDuringTheWarningDoesNotLeaveTimeStopped) {
    Play("network off\nwait 6\nexpect NO CONNECTION");
    // Replaces the scene while the warning holds time still. The time scale outlives a scene, so
    // it has to be restored even though the scene that stopped it is gone.
    Scenes::Load("Stage2");
    Play("wait 0.1\nnetwork on\nwait 0.1");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(NoticesTest, OnlyDevelopersSeeTheDebugButtons) {
    EXPECT_FALSE(Game().CanTap("DebugMillion"));
    // Set before the scene is loaded again, because the buttons of the running scene have already
    // been decided.
    Shared<PanelContent>().developerMode = true;
    Scenes::Load("Stage1");
    Play("wait 0.1\ntap DebugMillion");
    EXPECT_GE(Save().GetMoney(), 1e6f);
}

class RateUsTest : public PanelTest {
protected:
    // Placed in the constructor so that the remote value is there before a test plays anything.
    // Its first number is the seconds of play before the question.
    RateUsTest() { SetRemote({{"rateus", "10,99999"}}); }

    bool IsAsked() { return Game().CanTap("RateUsRate"); }
};

TEST_F(RateUsTest, ThePlayerIsAskedOnceAfterEnoughPlayOverAllStarts) {
    // 6 + 3.5 = 9.5 seconds over two starts is too early. The next two seconds pass ten, so play
    // before a restart counts.
    Play("wait 6\nrestart\nwait 3.5");
    EXPECT_FALSE(IsAsked());
    Play("wait 2\ntap RateUsRate");
    EXPECT_THAT(Game().System().openedLinks, testing::ElementsAre(testing::StartsWith("market://details?id=")));
    EXPECT_FALSE(Find<UISorter>().AnElementOpened);

    Play("restart\nwait 12");
    // Twelve more seconds would be enough for a new question, but no pop-up exists, and the events
    // below stay at one each.
    EXPECT_FALSE(RateUsPopup::Instance());
    EXPECT_EQ(Sent("UI:RateUs:Shown"), 1);
    EXPECT_EQ(Sent("UI:RateUs:Rated"), 1);
}

TEST_F(RateUsTest, ItWaitsForOtherPanelsAndForPopUpsToBeAllowed) {
    Find<GameManager>().popUpShow = false;
    Play("wait 12");
    Find<GameManager>().popUpShow = true;
    // Nine seconds after the settings close there is still no question, and at eleven there is.
    // The ten seconds therefore run anew from the closing, whatever was played before.
    Play("tap SettingsButton\nwait 12\ntap SettingsClose\nwait 9");
    EXPECT_FALSE(IsAsked());
    Play("wait 2\ntap RateUsDecline\ntap BallsButton\nwait 0.4\ntap BallsClose");
    // Opening and closing the balls panel afterwards must not count as closing the question a
    // second time.
    EXPECT_EQ(Sent("UI:RateUs:Closed"), 1);
    EXPECT_TRUE(Game().System().openedLinks.empty());
}

}  // namespace
