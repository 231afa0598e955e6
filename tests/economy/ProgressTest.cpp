/*
 * Checks how points open the next stage, how the player moves between stages and what survives a
 * restart. Some tests set points or money directly and look at the scene, the log and the balance,
 * while the long one lets a bot play and measures its pace. State returns a stage as JSON, which
 * lets a board be compared before and after it was left.
 */
#include <nlohmann/json.hpp>

#include "economy/StageTest.h"
#include "economy/progress/LevelProgressBarManager.h"
#include "economy/progress/LevelProgressManager.h"
#include "economy/progress/LoadSceneButtonsManager.h"
#include "economy/progress/NewLevelPopUpManager.h"
#include "economy/progress/ProgressionValues.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/core/Scenes.h"
#include "template/flow/SceneController.h"

using namespace engine;

namespace {

class Progress : public StageTest {
protected:
    // A board is rebuilt in order of level, so the balls are compared sorted.
    nlohmann::json State() {
        nlohmann::json state = nlohmann::json::parse(Play("state"));
        std::sort(state["balls"].begin(), state["balls"].end());
        return state;
    }

    void ExpectSameAfterRestart() {
        // The balance is read before the freeze and written back after it, so income from the
        // steps in between does not count. Standing balls then keep the state still while it is
        // recorded.
        FreezeWith(Money());
        nlohmann::json before = State();
        const int level = Save().GetUpgradeLevelByUpgradeType(UpgradeType::BuyBall, 0);
        Game().Restart();
        nlohmann::json after = State();
        for (const char* key : {"balls", "progress", "unlocked"}) {
            EXPECT_EQ(after[key], before[key]) << key;
        }
        // Balls that stand at a spring bounce in the first frame.
        EXPECT_NEAR(after["money"], before["money"], before["incomePerSecond"]);
        EXPECT_EQ(Save().GetUpgradeLevelByUpgradeType(UpgradeType::BuyBall, 0), level);
    }
};

TEST_F(Progress, ReachingTheTargetUnlocksTheNextStageOnce) {
    auto& progress = Find<LevelProgressManager>();
    // The target is 78. With 77 points the stage stays shut, the next point opens it, and the one
    // after that neither raises the count nor logs a second completion.
    progress.AddPoint(77);
    EXPECT_FALSE(Game().CanTap("NextStage"));
    progress.AddPoint();
    progress.AddPoint();
    EXPECT_EQ(progress.GetPoint(), 78);
    EXPECT_EQ(log.Count("Stages:0:Complete"), 1);
    EXPECT_EQ(Find<NewLevelPopUpManager>().levelText->GetText(), "2");

    Play("tap NewStageClose\nexpect STAGE 2 IS OPEN\nrestart\nexpect STAGE 2 IS OPEN");
    EXPECT_FALSE(Game().CanTap("NewStageClose"));
    FreezeWith(5000);
    // Enters the second stage twice and the first once. The buttons log each trip, but the second
    // stage may log its start only the first time.
    Play("tap NextStage\nwait 0.1\ntap PreviousStage\nwait 0.1\ntap NextStage\nwait 0.1");
    EXPECT_EQ(Scenes::ActiveName(), "Stage2");
    EXPECT_GE(Money(), 5000);
    EXPECT_EQ(log.Count("UI:StageChangeButtons1"), 2);
    EXPECT_EQ(log.Count("UI:LevelButtons:PreviousLevel:0"), 1);
    EXPECT_EQ(log.Count("Stages:1:Started"), 1);
}

TEST_F(Progress, ALockedStageIsEnteredOnlyForItsFullPrice) {
    const auto price = static_cast<float>(Find<SceneController>().nextScenePrice);
    // One unit short of the price, the request must change neither the scene nor the balance.
    FreezeWith(price - 1);
    Find<LoadSceneButtonsManager>().LoadNextScene();
    Game().Step();
    EXPECT_EQ(Scenes::ActiveName(), "Stage1");
    EXPECT_EQ(Money(), price - 1);

    Save().SetMoney(price + 1);
    Find<LoadSceneButtonsManager>().LoadNextScene();
    // The price is taken within the call, whereas the new scene is checked only after a step.
    EXPECT_EQ(Money(), 1);
    Game().Step();
    EXPECT_EQ(Scenes::ActiveName(), "Stage2");
}

TEST_F(Progress, ATargetOfZeroIsMetByTheFirstPoint) {
    // With a target of zero, the share of points reached would be 0 / 0. The slider has to show 0
    // instead of an undefined value.
    Find<ProgressionValues>().progressions = {0};
    Find<LevelProgressBarManager>().SetSlider();
    Game().Wait(0.5);
    EXPECT_EQ(Find<LevelProgressBarManager>().progressSlider->Value(), 0);
    Play("key Q\ntap NewStageGo\nwait 0.1");
    EXPECT_EQ(Scenes::ActiveName(), "Stage2");
}

TEST_F(Progress, TheLastStageLeadsOnlyBack) {
    settings.game.scene = "Stage6";
    Play("wait 0.1\nexpect FINAL STAGE");
    EXPECT_THAT(Play("controls"),
                testing::AllOf(testing::HasSubstr("PreviousStage"), testing::Not(testing::HasSubstr("NextStage"))));
}

TEST_F(Progress, AnEagerPlayerKeepsThePaceAndFindsEverythingAgainAfterARestart) {
    // The bot plays 13 minutes. The stream extracts only the first JSON value, the record of the
    // first stage, and leaves the rest unread.
    std::istringstream lines(Play("bot eager 780"));
    nlohmann::json first;
    lines >> first;
    EXPECT_LE(first["firstPurchase"], 10);
    EXPECT_LE(first["firstMerge"].get<int>(), 90);
    EXPECT_LE(first["longestWait"], 45);
    // The stay is bounded to between 6 and 12 minutes, which leaves at least one of the 13 minutes
    // for the second stage.
    EXPECT_GE(first["stay"], 6 * 60);
    EXPECT_LE(first["stay"], 12 * 60);

    // Stops the test here if the bot got no further, because the steps below go back and forth
    // from the second stage.
    ASSERT_EQ(Scenes::ActiveName(), "Stage2");
    // The calendar would open on every stage while its gift lies there.
    Play("bot idle 5\ntap CalendarButton\ntap DayClaim");
    // Recorded before leaving, so the board can be compared after the visit to the first stage and
    // the restart there.
    const nlohmann::json second = State();
    Play("tap PreviousStage\nwait 1");
    ExpectSameAfterRestart();
    Play("tap NextStage\nwait 0.1");
    EXPECT_EQ(State()["balls"], second["balls"]);
    EXPECT_EQ(State()["progress"], second["progress"]);
}

}  // namespace
