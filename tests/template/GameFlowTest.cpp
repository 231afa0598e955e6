/*
 * Tests the course of a game from loading through play to saving, along with changes of scene,
 * tutorial steps and levels. Most tests add their objects, call Load, act, and call Restart, which
 * quits and so saves; a second Load then shows what was kept. Restart empties the world, so
 * objects and listeners have to be added again after it.
 */
#include "engine/canvas/Slider.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/system/System.h"
#include "library/GameVolumeManager.h"
#include "template/TemplateTest.h"
#include "template/Tutorial.h"
#include "template/UIManager.h"
#include "template/flow/LevelManager.h"
#include "template/flow/StartSceneManager.h"
#include "template/save/SaveController.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Writes its calls into the test's own list, which has to outlive it. Save also stores a record
// without a type, so that a test can see whether such records add up.
class Reporter : public SaveController {
public:
    explicit Reporter(std::vector<std::string>& calls) : calls(calls) {}

    void Load() override { calls.emplace_back("load"); }
    void Save() override {
        calls.emplace_back("save");
        SaveManager::Instance()->SaveValue(SaveType::None, ObjectSaveData());
    }

private:
    std::vector<std::string>& calls;
};

class Broken : public SaveController {
public:
    void Load() override { throw std::runtime_error("broken"); }
    void Save() override { Load(); }
};

using GameFlowTest = TemplateTest;

TEST_F(GameFlowTest, LoadingAndSavingKeepTheirOrder) {
    // The first round finds no save and the second finds the one written by the first, so a
    // different arrival event is expected.
    for (const char* arrival : {"first", "again"}) {
        Hear<GameLoadStarted>("loading");
        Hear<FirstTime>("first");
        Hear<NotFirstTime>("again");
        Hear<GameLoadFinished>("loaded");
        Hear<GameSaveWriteStarted>("saving");
        Hear<GameSaveWriteFinished>("saved");
        Add<Reporter>(heard);
        // The inactive controller has to stay out of it: one load and one save are expected, not
        // two.
        Add<Reporter>(heard).GetObject().SetActive(false);
        Load();
        EXPECT_EQ(GameManager::Instance()->State(), GameState::Play);
        Restart();
        // The exchange also empties the list for the next round.
        EXPECT_THAT(std::exchange(heard, {}),
                    ElementsAre("loading", "load", arrival, "loaded", "saving", "save", "saved"));
    }
    EXPECT_EQ(Load().GetSaveByType(SaveType::None)->size(), 1) << "untyped records do not pile up";
}

TEST_F(GameFlowTest, ABrokenSaveControllerCostsThePlayerNothingElse) {
    // One throw from Load and one from Save. Broken is added ahead of Reporter, so Reporter's
    // calls show that the others still get their turn.
    expectedFailures = 2;
    Add<Broken>();
    Add<Reporter>(heard);
    Load().SetMoney(70);
    Restart();
    EXPECT_THAT(heard, ElementsAre("load", "save"));
    EXPECT_EQ(Load().GetMoney(), 70);
}

TEST_F(GameFlowTest, BrokenListenersStopNeitherTheLoadNorTheSave) {
    // One throw for each of the three events during the first load.
    expectedFailures = 3;
    const Handler<> broken{ear, [] { throw std::runtime_error("broken"); }};
    On<GameLoadStarted>().AddListener(broken);
    On<FirstTime>().AddListener(broken);
    On<GameLoadFinished>().AddListener(broken);
    Add<Reporter>(heard);
    Load().SetMoney(70);
    Restart();
    EXPECT_THAT(heard, ElementsAre("load", "save"));
    EXPECT_EQ(Load().GetMoney(), 70);
}

TEST_F(GameFlowTest, ANewStageSavesNothingUntilItHasLoaded) {
    Scenes::Add("Next", [this] {
        Build(1);
        Add<Reporter>(heard);
    });
    Load();
    Scenes::Load("Next");
    Frame();
    // The new scene is there but its game has not loaded. A save now could replace good progress
    // with blank values, so the request must not reach Reporter.
    GameManager::Instance()->SaveGame();
    Frame();
    EXPECT_THAT(heard, ElementsAre("load"));
}

TEST_F(GameFlowTest, TheWalkersPanelsAreShownOnRequestAndMayBeLeftOut) {
    UIManager& ui = Build().ui;
    // Neither the panel nor the warning has been set at this point, and both calls have to cope
    // with that.
    ui.ShowPlayerUpgradePanel();
    ui.HideCapacityWarning();
    ui.PlayerUpgradePanel = SceneObject::Create("Upgrades");
    ui.HidePlayerUpgradePanel();
    EXPECT_FALSE(ui.PlayerUpgradePanel->IsActiveSelf());
    ui.ShowPlayerUpgradePanel();
    EXPECT_TRUE(ui.PlayerUpgradePanel->IsActiveSelf());
}

TEST_F(GameFlowTest, ASecondVolumeManagerTakesItsObjectWithIt) {
    const Ref<Tolva::GameVolumeManager> first = Add<Tolva::GameVolumeManager>();
    // Holds the object and not the component, because the whole object is expected to go.
    const Ref<SceneObject> second = Add<Tolva::GameVolumeManager>().GetObject();
    Frame();
    EXPECT_EQ(Tolva::GameVolumeManager::Instance(), first);
    EXPECT_FALSE(second);
}

TEST_F(GameFlowTest, AStageChangeSavesAndKeepsOnlyTheSaveManager) {
    Scenes::Add("Next", [] { Build(1).scene.vSync = 1; });
    SaveManager& save = Load();
    save.SetMoney(70);
    SceneController::Instance()->LoadPreviousScene();
    EXPECT_EQ(log.Count("GAME SAVED!"), 1) << "there is no previous scene";
    EXPECT_FALSE(Preferences::HasKey("vSync"));

    SceneController::Instance()->nextScene = "Next";
    SceneController::Instance()->LoadNextScene();
    Wait(0.1f);
    EXPECT_EQ(SceneController::CurrentStage(), 1);
    // The manager is the same object as before the change, which is why the reference taken in the
    // old scene can still be used below.
    EXPECT_THAT(FindAll<SaveManager>(), ElementsAre(Ref(save)));
    EXPECT_EQ(save.GetMoney(), 70);
    EXPECT_EQ(System::VSyncCount(), 1);
    EXPECT_EQ(Preferences::GetInt("vSync"), 1);
}

TEST_F(GameFlowTest, TheLoadingSceneHoldsTheNextOneBackUntilItsBarIsNearlyFull) {
    Scenes::Add("Loading", [] { Add<StartSceneManager>().progressSlider = Add<Slider>(); });
    Scenes::Add("Stage", [] {});
    Scenes::Load("Loading");
    Wait(0.4f);
    // The scene to come is empty and loads at once, so it is the bar that takes the time.
    EXPECT_THAT(FindFirst<Slider>()->Value(), testing::AllOf(testing::Gt(0.3f), testing::Lt(0.95f)));
    Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), "Stage");
}

TEST_F(GameFlowTest, PlayTimeStandsStillWithGameTime) {
    const GameSaveCurrent& record = Load().gameSave;
    Wait(1);
    Time::SetScale(0);
    Wait(1);
    // Two seconds have passed but one of them at scale 0. The tolerance is three frames.
    EXPECT_NEAR(record.playtime, 1, 0.05f);
}

TEST_F(GameFlowTest, ACompletedTutorialStepStartsTheNextAndIsGoneAtTheNextLoad) {
    // Called once for each start, since the steps do not survive Restart. The different IDs keep
    // their saved progress apart.
    const auto addSteps = [] {
        auto& first = Add<Tutorial>();
        auto& second = Add<Tutorial>();
        second.tutorialID = TutorialID::LootBricksTutorial;
        first.StartOnComplete = {second};
        return std::pair<Ref<Tutorial>, Ref<Tutorial>>(first, second);
    };
    auto [first, second] = addSteps();
    Load();
    first->IncreaseProgress();
    EXPECT_EQ(SaveManager::Instance()->GetTutorialProgressByID(first->tutorialID), 2);
    first->CompleteTutorial();

    Restart();
    std::tie(first, second) = addSteps();
    Load();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second->isStarted);
    EXPECT_EQ(second->progress, 0);
}

TEST_F(GameFlowTest, ALevelReplacesTheLoadedOneUnlessItIsAdditiveOrUnknown) {
    Add<Level>();
    auto& levels = Add<LevelManager>();
    levels.Levels = {{"Level", [](SceneObject& object) { object.AddComponent<Level>(); }}};
    Frame();
    // The first call replaces the level placed above, the second adds one beside it, and the third
    // has no entry to load and must leave both alone: 1 - 1 + 1 + 1 = 2.
    levels.LoadLevelByIndex(0, false);
    levels.LoadLevelByIndex(0, true);
    levels.LoadLevelByIndex(1, false);
    Frame();
    EXPECT_EQ(FindAll<Level>().size(), 2);
    EXPECT_THAT(log.errors, ElementsAre("Wrong level index!"));
}

}  // namespace
