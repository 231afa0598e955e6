/*
 * Checks helpers that work over time: delayed calls, scene loading, fades and the frame counter.
 * The fixture adds the CoroutineHelper before each test, since the static calls need one in the
 * scene to run their routines. Tests start routines, advance frames by chosen lengths and then
 * read the noted letters, colours or texts.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "library/diagnostics/FPSCounter.h"
#include "library/routines/CoroutineHelper.h"
#include "library/routines/Fade.h"
#include "library/routines/SceneHelper.h"
#include "support/EngineTest.h"
#include "support/Near.h"

using namespace engine;
using namespace Tolva::Helpers;
using Tolva::Utilities::FPSCounter;

namespace {

class TimedHelpers : public EngineTest {
protected:
    Handler<> Note(char letter) {
        return {helper, [this, letter] { notes += letter; }};
    }

    CoroutineHelper& helper = Add<CoroutineHelper>();
    std::string notes;
};

// The first routine runs within Execute itself. Side by side, 'c' would come after one frame, but
// at 1.9 s it is still waiting behind the delay of 2 s.
TEST_F(TimedHelpers, RoutinesInAListWaitTheirTurn) {
    std::vector<Routine> routines;
    routines.push_back(CoroutineHelper::DelayFramesCR(Note('a'), 0));
    routines.push_back(CoroutineHelper::DelayCR(Note('b'), 2));
    routines.push_back(CoroutineHelper::DelayFramesCR(Note('c'), 1));
    CoroutineHelper::Execute(std::move(routines));
    EXPECT_EQ(notes, "a");
    Wait(1.9f);
    EXPECT_EQ(notes, "a");
    Wait(0.2f);
    EXPECT_EQ(notes, "abc");
}

TEST_F(TimedHelpers, OnlyRealTimeAndFramesRunOutWhileTheGameIsStopped) {
    auto& group = Add<CanvasGroup>();
    Time::SetScale(0);
    CoroutineHelper::Delay(Note('g'), 0.5f);
    CoroutineHelper::DelayRealtime(Note('r'), 0.5f);
    CoroutineHelper::DelayFrame(Note('f'), 1);
    // The last argument makes the fade use real time; without it the alpha would stand still at a
    // scale of 0.
    CoroutineHelper::Execute(Fade::FadeCanvasGroup(group, 0.5f, 0.2f, true));
    Frame();
    EXPECT_EQ(notes, "f");
    Wait(1);
    EXPECT_EQ(notes, "fr");
    EXPECT_EQ(group.alpha, 0.2f);
}

TEST_F(TimedHelpers, ScenesAreListedByBareNameAndLoadedLate) {
    Scenes::Add("levels/one.v2.scene", [] {});
    Scenes::Add("Two", [] {});
    // The folder and the last extension are dropped, but the ".v2" inside the name stays.
    EXPECT_THAT(SceneHelper::GetScenesInBuild(), testing::ElementsAre("one.v2", "Two"));
    SceneHelper::LoadSceneWithDelayRTCo("Two", 1);
    Wait(0.9f);
    EXPECT_THAT(SceneHelper::GetLoadedScenes(), testing::IsEmpty());
    Wait(0.2f);
    EXPECT_THAT(SceneHelper::GetLoadedScenes(), testing::ElementsAre("Two"));
    // After the change of scene the fixture's helper is no longer there to run a routine, so the
    // call throws.
    EXPECT_THROW(SceneHelper::LoadSceneWithDelayRTCo("Two", 1), EmptyRef);
}

// The frame of 0.25 s before the start is counted as half of the 0.5 s fade. Frame(0) adds no time
// of its own, so the alpha is 0.5.
TEST_F(TimedHelpers, AGroupFadeCountsTheFrameThatItBeganIn) {
    auto& group = Add<CanvasGroup>();
    Frame(0.25f);
    CoroutineHelper::Execute(Fade::FadeCanvasGroup(group, 0.5f, 0));
    Frame(0);
    EXPECT_FLOAT_EQ(group.alpha, 0.5f);
}

TEST_F(TimedHelpers, AFadeEasesOnlyTheAlphaAndEndsWithItsTarget) {
    auto& image = Add<Image>();
    auto& text = Add<Text>();
    CoroutineHelper::Execute(Fade::FadeImage(image, 1, {1, 0, 0, 0}));
    const RoutineHandle cutShort = CoroutineHelper::Execute(Fade::FadeText(text, 10, kTransparent));
    Frame(0);
    Destroy(text.GetObject());
    // Red is there from the first check, while the alpha follows 1 - (3t² - 2t³): at t = 0.25 that
    // is 1 - 0.15625 = 0.84375.
    for (const float alpha : {1.0f, 0.84375f, 0.5f, 0.15625f, 0.0f}) {
        EXPECT_TRUE(Near(image.color, {1, 0, 0, alpha}));
        Frame(0.25f);
    }
    EXPECT_FALSE(cutShort.IsRunning());
}

TEST_F(TimedHelpers, TheFrameCounterReadsSixtyAndSkipsFramesWithNoTime) {
    auto& text = Add<Text>();
    text.GetObject().AddComponent<FPSCounter>().mode = FPSCounter::Modes::InstantAndMovingAverage;
    // This counter has no Text beside it, which accounts for the one warning.
    Add<FPSCounter>();
    Frame(0);
    Wait(0.32f);
    EXPECT_EQ(text.GetText(), "60 / 60");
    EXPECT_EQ(log.warnings.size(), 1);
    Frame(0.31f);
    Frame(0.31f);
    // 1 / 0.31 is about 3.2, shown with two digits. The average still contains earlier frames and
    // is left open.
    EXPECT_THAT(text.GetText(), testing::StartsWith("03 / "));
}

}  // namespace
