/*
 * Short playtest scripts run against the Workbench scene here. They show that commands reach the
 * game as a finger would, that a bad line is refused with a reason, and that restarts, the clock,
 * the network and the seed behave predictably. A failed command arrives as a std::runtime_error,
 * whose text ExpectFailure searches.
 */
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "engine/system/System.h"
#include "scenes/kit/Kit.h"
#include "support/PlayTest.h"

using namespace engine;
using namespace testing;

namespace {

class PlaytestTest : public PlayTest {
protected:
    PlaytestTest() { settings.game.scene = "Workbench"; }

    // Covers the workbench's own controls.
    SceneObject& BlankScreen() {
        // Called for its effect: the game has to be running before a screen can be put into it.
        Game();
        return Kit::Card(Kit::Screen("Test", 1000), "Sheet", Place::Fill()).GetObject();
    }

    void ExpectFailure(const std::string& lines, const std::string& reason) {
        EXPECT_THAT([&] { Play(lines); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    }
};

class Saboteur : public Component {
public:
    void OnDestroy() override { throw std::runtime_error("sabotage"); }
};

TEST_F(PlaytestTest, OnlyAControlThatAFingerCouldUseIsTapped) {
    SceneObject& screen = BlankScreen();
    const auto buy = Kit::Button(screen, "Buy", "BUY", Place::Center(0, 0, 400, 160));
    buy.button.Clicked.Add({&buy.label, [&] { buy.label.SetText("SOLD OUT"); }});
    // The output comes from `controls`, which gives the centre of each control as a share of the
    // screen.
    EXPECT_EQ(Play("wait 0.1\ncontrols\ntap Test/Buy\nexpect SOLD OUT"), "Buy at 0.50 0.50\n");

    ExpectFailure("tap Other/Buy", "does not exist");
    buy.button.interactable = false;
    ExpectFailure("tap Buy", "is not interactable");
    // The earlier obstacles stay in place, so the messages also show the order of the checks:
    // hidden comes before covered, and covered before not interactable.
    Kit::Card(screen, "Cover", Place::Fill());
    ExpectFailure("tap Buy", "is covered");
    buy.object.SetActive(false);
    ExpectFailure("tap Buy", "is hidden");
    // The text still exists but belongs to the hidden button, so it does not count as visible.
    ExpectFailure("expect SOLD OUT", "the visible texts are");
}

TEST_F(PlaytestTest, DragsCountFromTheTopLeftCorner) {
    const Slider& slider = Kit::Slider(BlankScreen(), "Volume", Place::TopBand(128, 128));
    // The slider lies in a band at the top, so a height of 0.1 meets it only when counted from
    // there.
    Play("wait 0.1\ndrag 0.1 0.1 0.75 0.1 0.2");
    EXPECT_NEAR(slider.Value(), 0.75f, 0.06f);
}

TEST_F(PlaytestTest, ABadLineIsReportedWithItsNumber) {
    // Remarks and empty lines count as lines, and the "\r\n" ends just one, which makes `jump` the
    // fourth.
    ExpectFailure("# a remark\n\n  wait 0.1\r\njump", "line 4: jump: there is no such command");
    for (const std::string line : {"wait", "wait soon", "wait nan", "wait -1", "wait 1 2", "key F13", "network maybe",
                                   "drag 0 0 2 0 1", "shot /no/such/folder/a.png"}) {
        ExpectFailure(line, "line 1: " + line);
    }
}

TEST_F(PlaytestTest, ARestartSavesAndMovesTheClockEitherWayAndLeavesTheNetworkAsItWas) {
    Play("network off");
    const DateTime before = DateTime::Now();
    Preferences::SetInt("best", 7);
    Play("restart 26\nrestart -1.5");
    EXPECT_EQ(Preferences::GetInt("best"), 7);
    // 26 hours forward and 1.5 back make 24.5 hours. Rounding to minutes absorbs the moments the
    // test itself takes.
    EXPECT_EQ(std::chrono::round<std::chrono::minutes>(DateTime::Now() - before), std::chrono::minutes(24 * 60 + 30));
    EXPECT_FALSE(System::IsNetworkReachable());
}

TEST_F(PlaytestTest, ACallbackThatThrowsWhileTheGameEndsIsCounted) {
    Game();
    SceneObject::Create("Saboteur").AddComponent<Saboteur>();
    // The component throws while the old game is torn down, yet Play returns normally: the failure
    // is counted, not passed on.
    Play("restart");
    expectedFailures = 1;
}

TEST_F(PlaytestTest, TheSeedDecidesThePlay) {
    // Each draw gets a fresh driver and reads the generator while that driver is still alive,
    // after half a second of play.
    const auto drawAfterPlay = [this](std::uint32_t seed) {
        settings.seed = seed;
        playtest::Driver driver(settings);
        driver.Wait(0.5);
        return Random::Value();
    };
    EXPECT_EQ(drawAfterPlay(5), drawAfterPlay(5));
    EXPECT_NE(drawAfterPlay(5), drawAfterPlay(6));
}

}  // namespace
