/*
 * What the player sees is measured here: the room that the board takes on different screens, the
 * turn of the camera, the palette, money texts, faces and trails. Layout tests project the wall
 * through the main camera and compare the pixels with the space between the controls. Others read
 * the state of components after a few frames, some with time stopped. The last test needs no game
 * and checks the easing formulas against a table.
 */
#include "economy/income/EarnMoneyTriggerController.h"
#include "economy/income/MoneyCounter.h"
#include "engine/canvas/WorldText.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/TrailRenderer.h"
#include "playfield/BoardTest.h"
#include "playfield/EasingFunctions.h"
#include "playfield/balls/BallRolling.h"
#include "playfield/balls/BallTrailManager.h"
#include "playfield/balls/BallsTrailManager.h"
#include "playfield/springs/Spring.h"
#include "playfield/springs/SpringController.h"
#include "playfield/view/CameraRotateManager.h"
#include "playfield/view/GroundMaterialManager.h"
#include "scenes/playfield/Arena.h"
#include "scenes/playfield/PlayfieldContent.h"
#include "scenes/stage/FittedMoneyText.h"
#include "scenes/stage/StageLayout.h"
#include "support/Near.h"
#include "template/events/Events.h"

using namespace engine;

class StageView : public BoardTest {
protected:
    // The pixels that the floor and the wall cover.
    Rect WallOnScreen() {
        const MeshRenderer& wall = *Find<Arena>().GetObject().FindChild("Wall")->GetComponent<MeshRenderer>();
        // Turned inside out on purpose, so that the first vertex sets both corners.
        Rect covered{Vector2(1e6f), Vector2(-1e6f)};
        for (const MeshVertex& vertex : wall.mesh->vertices) {
            const Vector2 pixel =
                Camera::Main()->WorldToScreenPoint(wall.GetTransform().TransformPoint(vertex.position));
            covered = {glm::min(covered.min, pixel), glm::max(covered.max, pixel)};
        }
        return covered;
    }
};

TEST_F(StageView, EveryBoardFillsTheRoomBetweenTheControlsOnEveryScreen) {
    for (int stage = 1; stage <= 6; ++stage) {
        Game();
        Scenes::Load(fmt::format("Stage{}", stage));
        Game().Step(2);
        for (const int balls : {1, 64}) {
            LoadBalls(std::vector(balls, 0));
            for (const Vector2 screen : {Vector2(540, 960), {540, 1020}, {540, 1080}, {450, 1050}, {768, 1024}}) {
                Game().App().Resize(screen);
                Game().Wait(0.6);
                // The controls scale with the tighter side of a 1080 by 1920 design. On 768 by
                // 1024 that is min(0.711, 0.533), so the wall must be wider than 850 * 0.533,
                // about 453 pixels.
                const float unit = std::min(screen.x / 1080, screen.y / 1920);
                // The y axis points up: the room begins above the lower controls and ends below
                // the upper ones.
                const Rect room{{0, StageLayout::kBelowBoard * unit},
                                {screen.x, screen.y - StageLayout::kAboveBoard * unit}};
                const Rect wall = WallOnScreen();
                EXPECT_TRUE(room.Contains(wall.min) && room.Contains(wall.max) && wall.Size().x > 850 * unit)
                    << fmt::format("stage {}, {} balls, {}x{}: {} {} to {} {}", stage, balls, screen.x, screen.y,
                                   wall.min.x, wall.min.y, wall.max.x, wall.max.y);
            }
        }
    }
}

TEST_F(StageView, ABonusRunHintsBesideItsWinningsAndClearOfTheBoardOnEveryScreen) {
    Game();
    Scenes::Load("Bonus 1");
    // The hint appears only after some idle time, so it needs this long wait.
    Game().Wait(16);
    const auto placeOf = [](std::string_view name) {
        for (const Ref<RectTransform>& rect : FindAll<RectTransform>()) {
            if (rect->GetObject().name == name) {
                return rect->ScreenRect();
            }
        }
        // A missing element ends the test with its name, where an empty rectangle would pass the
        // check for overlap.
        throw std::runtime_error(std::string(name) + " is not shown");
    };
    for (const Vector2 screen : {Vector2(540, 960), {450, 1050}, {768, 1024}}) {
        Game().App().Resize(screen);
        Game().Wait(0.1);
        const Rect hint = placeOf("IdleHint");
        // With y pointing up, the top of the hint lies below the lowest pixel of the board.
        EXPECT_LT(hint.max.y, WallOnScreen().min.y) << screen.x << "x" << screen.y;
        EXPECT_TRUE(hint.Intersection(placeOf("BonusTally")).IsEmpty()) << screen.x << "x" << screen.y;
    }
}

TEST_F(StageView, ADragTurnsTheBoardAndTiltsItWithinLimits) {
    const auto& drag = Find<CameraRotateManager>();
    Game().Drag({200, 400}, {300, 600}, 0.5);
    // The 100 pixels to the right turn the board by 100 * rotateSpeed. The 200 pixels upwards
    // would tilt it further, but the tilt stops at minValuesX.
    EXPECT_TRUE(Near(drag.GetTransform().LocalEuler(), {drag.minValuesX, 100 * drag.rotateSpeed, 0}, 0.8f));
    // Straight down, 250 pixels: enough to carry the tilt from its lower limit to the upper one.
    Game().Drag({300, 600}, {300, 350}, 0.5);
    EXPECT_NEAR(drag.GetTransform().LocalEuler().x, drag.maxValuesX, 0.01);
}

TEST_F(StageView, RemoteValuesPickTheBoardAndAWholePalette) {
    // The file must be in place before Game() is first called. The numbers are written as strings.
    PlaceFile("remote-config.json", R"({"grnd_color":"2","shape_order":"3"})");
    Game().Wait(1);
    // Entries count from 0, so this is the third palette. Floor and sky are both compared, because
    // they must come from the same one.
    const Palette& palette = Shared<PlayfieldContent>().palettes[2];
    EXPECT_EQ(Find<Arena>().Floor()->GetMaterial().color, palette.ground.color);
    EXPECT_EQ(Camera::Main()->sky.top, palette.sky.top);
    EXPECT_EQ(SpringStageController::SpringParent()->Parent()->GetObject().name, "Square");
}

TEST_F(StageView, OfMoneyTextsInOnePlaceOnlyTheRichestIsSeenAndAllArePaid) {
    FreezeWith(0);
    for (const float amount : {1.0f, 16.0f, 16.0f, 4.0f}) {
        Find<MoneyCounter>().AnimateAndEarnMoney({0, 0, -9}, amount, PoolType::DollarText);
    }
    std::vector<std::string> seen;
    for (const Ref<WorldText>& text : FindAll<WorldText>()) {
        // A covered text stops its WorldText while its FittedMoneyText runs on. That is why one
        // text is seen here but two are still out below.
        if (text->IsRunning()) {
            seen.push_back(text->GetText());
        }
    }
    EXPECT_THAT(seen, testing::ElementsAre("+$16.0"));
    // The payment does not depend on the text: 1 + 16 + 16 + 4.
    EXPECT_EQ(Money(), 37);
    // The second 16 and the 4 never had room and are back in their pool; the 1, covered later, drifts on unseen.
    const auto isOut = [](const Ref<FittedMoneyText>& text) { return text->IsRunning(); };
    EXPECT_EQ(std::ranges::count_if(FindAll<FittedMoneyText>(), isOut), 2);
}

TEST_F(StageView, ABallAtRestKeepsItsTurnAndItsFace) {
    LoadBalls({0});
    Ball& ball = *Balls().LastBall();
    const Transform& face = ball.GetObject().AddChild("Face").AddComponent<FaceMovement>().GetTransform();
    Game().Wait(0.3);
    const Quaternion turn = ball.GetTransform().Rotation();
    const Vector3 heading = Normalized(ball.GetComponent<DirectionCalculator>()->direction);
    // In a frozen frame the ball covers no distance, and a heading worked out from that would be
    // no direction. The last turn and heading have to be kept.
    Time::SetScale(0);
    Game().Step(3);
    EXPECT_TRUE(Near(ball.GetTransform().Rotation(), turn));
    EXPECT_TRUE(Near(face.Forward(), heading));
}

TEST_F(StageView, TrailsAreSwitchedOffAndOnTogether) {
    LoadBalls({0, 1, 2});
    auto& trails = Balls().GetObject().AddComponent<BallsTrailManager>();
    trails.ballsManager = Balls();
    const auto trailCount = [this] {
        Game().Wait(0.3);
        return FindAll<TrailRenderer>().size();
    };
    trails.DisableTrailActivity();
    // A purchase restarts every trail, which must not bring a hidden one back.
    Raise<BuyBallUpgraded>();
    // One trail in the scene belongs to no ball and is left on. With the trails of the three balls
    // it makes 4 below.
    EXPECT_EQ(trailCount(), 1U);
    trails.EnableTrailActivity();
    EXPECT_EQ(trailCount(), 4U);
}

TEST_F(StageView, TheSparePartsOfBallsAndSpringsFindWhatTheyWorkOn) {
    LoadBalls({0});
    Ball& ball = *Balls().LastBall();
    const auto renderer = ball.GetObject().GetComponentInChildren<MeshRenderer>();
    auto& fader = renderer->GetObject().AddComponent<AlphaBySpeed>();
    fader.targetRenderer = renderer;
    const auto [near, far] = Board().LastSprings().oppositeSprings;
    near->GetObject().AddComponent<SpringTargetController>().SetOppositeManager(far);
    const auto& trigger = near->GetObject().AddComponent<EarnMoneyTriggerController>();
    // With the income multiplied, a trigger that left the multiplier out would disagree with the
    // springs.
    Find<IncomeController>().MultiplyIncome(3, 10);
    Game().Step();
    // Nobody assigned this field: the fader found the calculator of the ball above it by itself.
    EXPECT_TRUE(fader.directionCalculator == ball.GetComponent<DirectionCalculator>());
    EXPECT_EQ(trigger.MoneyAmount(), SpringController::MoneyAmount());
}

TEST(EasingCurves, EachFamilyHasItsOwnShape) {
    using namespace EasingFunctions;
    // The three forms of one curve and what they give. For InQuad and its kin: 0.25 squared is
    // 0.0625, 1 - 0.75 squared is 0.4375, and the joined form gives 2 * 0.0625 = 0.125 and,
    // mirrored, 0.875.
    struct Family {
        float (*in)(float);
        float (*out)(float);
        float (*inOut)(float);
        // Each at a quarter of the way, and the last also at three quarters.
        Vector4 expected;
    };
    const Family families[] = {
        {InQuad, OutQuad, InOutQuad, {0.0625, 0.4375, 0.125, 0.875}},
        {InCubic, OutCubic, InOutCubic, {0.015625, 0.578125, 0.0625, 0.9375}},
        {InQuart, OutQuart, InOutQuart, {0.003906, 0.683594, 0.03125, 0.96875}},
        {InQuint, OutQuint, InOutQuint, {0.000977, 0.762695, 0.015625, 0.984375}},
        {InSine, OutSine, InOutSine, {-0.92388, 0.382683, 0.146447, 0.853553}},
        {InExpo, OutExpo, InOutExpo, {0.005524, 0.823223, 0.015625, 0.984375}},
        {InCirc, OutCirc, InOutCirc, {0.031754, 0.661438, 0.066987, 0.933013}},
        {InElastic, OutElastic, InOutElastic, {-0.005524, 0.911612, -0.007813, 1.007813}},
        {InBack, OutBack, InOutBack, {-0.064137, 0.81741, -0.043849, 1.043849}},
        {InBounce, OutBounce, InOutBounce, {0.027344, 0.472656, 0.117188, 0.882813}},
    };
    for (const auto& [in, out, inOut, expected] : families) {
        const Vector4 actual(in(0.25f), out(0.25f), inOut(0.25f), inOut(0.75f));
        // The four results are judged together as one distance, within the rounding of the table's
        // six decimals. The first expected value is printed to tell which family failed.
        EXPECT_LT(glm::distance(actual, expected), 1e-5f) << expected.x;
    }
    // Unlike the tweens' eases, these keep their formulas right to the ends: elastic ends half a swing past 1.
    EXPECT_FLOAT_EQ(OutElastic(1), 1 + 0.5f / 1024);
    // The same half of 2 to the power -10 as at the other end, this time below 0.
    EXPECT_FLOAT_EQ(InElastic(0), -0.5f / 1024);
}
