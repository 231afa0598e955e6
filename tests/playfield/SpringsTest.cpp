/*
 * Balls run between couples of opposite springs, and these tests follow how couples are opened,
 * filled, closed and paid. The board's stage grows and shrinks with the number of balls, and
 * ExpectSeatedWithoutGaps() checks after such changes that the balls still fill the first couples.
 * Other tests count bounces against money, or take balls and layouts out of the usual chain.
 * EveryBoard repeats its checks of position and income on six stages.
 */
#include <set>

#include "economy/income/EarnedMoneyAmountCalculator.h"
#include "economy/income/IncomeController.h"
#include "engine/graphics/MeshRenderer.h"
#include "playfield/BoardTest.h"
#include "playfield/balls/BallMovementController.h"
#include "playfield/balls/BallMovementStarter.h"
#include "playfield/merge/BallMergeController.h"
#include "playfield/patterns/PatternChanger.h"
#include "playfield/special/SpecialBallManager.h"
#include "playfield/speed/SpeedManager.h"
#include "playfield/springs/Spring.h"
#include "playfield/springs/SpringController.h"
#include "playfield/springs/SpringManager.h"
#include "playfield/springs/SpringRotator.h"
#include "playfield/springs/SpringStageLocator.h"
#include "scenes/playfield/FigureThread.h"
#include "support/Near.h"
#include "template/events/Events.h"

using namespace engine;
using testing::ElementsAre;

class Springs : public BoardTest {
protected:
    // The first couples each carry one ball, which runs between them, and all others are away.
    void ExpectSeatedWithoutGaps() {
        // One ball sitting in two couples could pass the checks inside the loop, but it would
        // leave this set smaller than the number of balls.
        std::set<const Ball*> seated;
        for (int place = 0; place < Balls().BallCount(); ++place) {
            const OppositeSprings& couple = Board().currentSpringCouples.at(place);
            const Ref<Ball> ball = couple.oppositeSprings[0]->springController->Ball();
            // The lines below use the ball, so an empty seat has to stop here. ASSERT leaves only
            // this helper; the calling test goes on.
            ASSERT_TRUE(ball && ball->IsRunning());
            EXPECT_TRUE(couple.oppositeSprings[1]->springController->Ball() == ball);
            EXPECT_TRUE(ball->BallMovementController()->GetTargetSprings() == couple);
            seated.insert(ball.Get());
        }
        EXPECT_EQ(std::ssize(seated), Balls().BallCount());
        EXPECT_EQ(std::ssize(FindAll<Spring>()), 2 * Balls().BallCount());
    }
};

TEST_F(Springs, TheBoardDoublesAsItFillsUntilItIsFull) {
    LoadBalls({0});
    // Stage n has room for 2 to the power n balls: 4 balls fit stage 2, the fifth opens stage 3,
    // and 64 fill stage 6.
    for (const auto& [balls, stage] : {std::pair{2, 1}, {3, 2}, {4, 2}, {5, 3}, {32, 5}, {33, 6}, {64, 6}}) {
        EXPECT_FALSE(Balls().IsFull());
        // NewSprings takes the number to add, hence the difference to the balls already there.
        Board().NewSprings(balls - Balls().BallCount());
        EXPECT_EQ(Board().CurrentStage(), stage) << balls;
        ExpectSeatedWithoutGaps();
    }
    EXPECT_TRUE(Balls().IsFull());
    EXPECT_FALSE(Board().EnableNewSprings(PoolType::Ball1, {}, true));
    EXPECT_EQ(log.Count("There is no more spring to enable."), 1);
    EXPECT_EQ(Save().GetBallDatalist(0)->size(), 64U);
}

TEST_F(Springs, TheBoardClosesAgainAsBallsMergeAway) {
    LoadBalls(std::vector(9, 0));
    // Each merge takes three balls and gives one, so 9 become 7, 5, 3 and 1. Stage 3 serves 5 to 8
    // balls, which is why it does not change between the first two rounds.
    for (const auto& [balls, stage] : {std::pair{7, 3}, {5, 3}, {3, 2}, {1, 1}}) {
        Find<BallMergeController>().Merge(false);
        EXPECT_EQ(Balls().BallCount(), balls);
        EXPECT_EQ(Board().CurrentStage(), stage);
        ExpectSeatedWithoutGaps();
    }
    Board().NewSprings(2);
    // Nine 0s made three 1s and these one 2; the two new balls are 0s.
    EXPECT_THAT(Levels(), ElementsAre(0, 0, 2));
    ExpectSeatedWithoutGaps();
}

TEST_F(Springs, SavedBallsComeBackBestFirstAndUnknownLevelsAsTheLowest) {
    LoadBalls({0, 3, -1, 1});
    std::vector<int> byCouple;
    for (const OppositeSprings& couple : Board().currentSpringCouples) {
        byCouple.push_back(couple.oppositeSprings[0]->springController->Ball()->ballLevel);
    }
    // The -1 came back as a 0, and the order runs from the highest level down, whatever the order
    // in the save.
    EXPECT_THAT(byCouple, ElementsAre(3, 1, 0, 0));
    // Level 8 is beyond the top level and falls back to the lowest ball.
    EXPECT_EQ(SpringStageController::GetBallType(8), PoolType::Ball1);
}

TEST_F(Springs, EachTurnIsPaidOnceByTheSpringThatIsSquashed) {
    LoadBalls({2});
    Game().Wait(1);
    Object ear;
    int turns = 0;
    std::vector<int> arrivals;
    On<ABallBounced>().AddListener({ear, [&turns] { ++turns; }});
    const auto springs = Board().LastSprings().oppositeSprings;
    for (const int end : {0, 1}) {
        springs[end]->springController->BallArrived.Add(
            {ear, [&, end] {
                 arrivals.push_back(end);
                 // At the moment of arrival the spring that is hit is pressed almost flat and the
                 // opposite one is fully relaxed.
                 EXPECT_GT(springs[end]->springController->meshRenderer->blendShapeWeight, 80);
                 EXPECT_EQ(springs[1 - end]->springController->meshRenderer->blendShapeWeight, 0);
             }});
    }
    // No frame runs between adding the listeners and this line, so money and turns count the same
    // bounces.
    Save().SetMoney(0);
    Game().Wait(8);
    EXPECT_GE(turns, 4);
    EXPECT_EQ(std::ssize(arrivals), turns);
    // No two neighbours are equal, which means that the ball arrived at the two ends in turn.
    EXPECT_EQ(std::ranges::adjacent_find(arrivals), arrivals.end());
    EXPECT_EQ(Money(), 16.0f * static_cast<float>(turns));
}

TEST_F(Springs, BallsThatAMergeReseatsMissNoBounce) {
    LoadBalls(std::vector(30, 0));
    auto& patterns = Find<PatternChanger>();
    // With no patterns to choose from and changes switched off, the constant set below stays put,
    // so a change of pattern cannot disturb the count.
    patterns.allPatternLevelInfo.patternTypes.clear();
    patterns.changePattern = false;
    patterns.currentConstant = 5;
    Game().Wait(8);
    Find<BallMergeController>().Merge(false);
    Game().Step();
    Object ear;
    int turns = 0;
    On<ABallBounced>().AddListener({ear, [&turns] { ++turns; }});
    // The time of one round trip, in which a ball bounces at both ends. The merge left 28 of 30
    // balls, so 56 turns are due, give or take one at the edge of the window.
    Game().Wait(1 / Find<SpeedManager>().Speed());
    EXPECT_NEAR(turns, 2 * Balls().BallCount(), 1);
}

TEST_F(Springs, ABallWithItsOwnCoupleStaysOutOfTheChainAndKeepsItsOwnTime) {
    LoadBalls({0, 0, 0});
    // Other calls pass {} and leave the choice of couple to the board. A ball that brings its own
    // is neither saved nor counted, as the last two checks show.
    const auto loose = Board().currentSpringCouples.back();
    BallMovementController& special =
        *Board().EnableNewSprings(PoolType::SpecialBall, loose, true)->BallMovementController();
    special.ChangeSpeedValue(1.5f);
    const float start = Find<BallMovementStarter>().percent;
    Game().Wait(0.5);
    // Its percent starts from 0 and grows 1.5 times as fast as the shared one, so it is compared
    // with what the shared one has gained and not with its value.
    EXPECT_NEAR(special.percent, 1.5f * (Find<BallMovementStarter>().percent - start), 0.002);
    EXPECT_THAT(*Save().GetBallDatalist(0), ElementsAre(0, 0, 0));
    EXPECT_EQ(Balls().BallCount(), 3);
}

TEST_F(Springs, TheSpecialBallIsPaidOnTheWidestBoardAtTheHighestSpeedInSlowFrames) {
    settings.fps = 30;
    LoadBalls(std::vector(40, 0));
    // The 40 ordinary balls now earn nothing, so all money counted below comes from the special
    // ball.
    Find<IncomeController>().ChangeIncomeConstant(0);
    auto& speed = Find<SpeedManager>();
    speed.SetMinSpeed(1.5f);
    // Without this the raised speed would sink again during the 11 seconds of waiting.
    speed.decreaseSpeed = 0;
    speed.IncreaseSpeed(10);
    speed.StartSpeedRewarded(100);
    // With no income it has no price, and pays the least that it can: 1 for a bounce.
    Find<SpecialBallManager>().SpecialBall();
    Game().Wait(1);
    Save().SetMoney(0);
    Game().Wait(10);
    // Ten seconds with two bounces a round and Speed() rounds a second, at 1 each. The 0.95 allows
    // for a round that is cut off at either end.
    EXPECT_GE(Money(), 10 * 2 * 0.95f * speed.Speed());
}

TEST_F(Springs, AReplacedBallLeavesTheChainAndItsSuccessorTakesItsCouple) {
    LoadBalls({0, 0, 0});
    // Ball3 has level 2, since levels count from 0. The new ball takes the place of one 0, so the
    // count stays at three.
    Board().SetBallToSprings(PoolType::Ball3, {}, true);
    EXPECT_THAT(Levels(), ElementsAre(0, 0, 2));
    EXPECT_THAT(*Save().GetBallDatalist(0), testing::UnorderedElementsAre(0, 0, 2));
    ExpectSeatedWithoutGaps();
}

TEST_F(Springs, ARotatorTurnsItsBoardOnlyWhileEnoughBallsAreOnIt) {
    LoadBalls({0, 0, 0, 0});
    SceneObject& board = SpringStageController::SpringParent()->GetObject();
    {
        const BuildScope wiring;
        auto& rotator = board.AddComponent<SpringRotator>();
        rotator.ballsManager = Balls();
        rotator.rotateDirection = kUp;
        board.AddComponent<SpringRotation>().XRotation = 20;
        board.AddComponent<CircleSpringStageManager>();
    }
    // One second with four balls, three with five and one more with three. The 30 degrees expected
    // below belong to the middle part alone; turning at that pace in another second would add 10,
    // far beyond the tolerance.
    Game().Wait(1);
    Board().NewSprings();
    Game().Wait(3);
    Find<BallMergeController>().Merge(false);
    Game().Wait(1);
    Find<SpringRotation>().Rotate();
    EXPECT_TRUE(Near(board.GetTransform().Euler(), Vector3(20, 30, 0), 0.2f));
}

TEST_F(Springs, ABallThatSlidesKeepsItsHeightAndItsPaceAndCanBeSentOn) {
    LoadBalls({0});
    BallMovementController& movement = *Balls().LastBall()->BallMovementController();
    // The ball has to leave its path between the springs first, or that movement would compete
    // with the position set next.
    movement.StopMove();
    movement.GetTransform().SetPosition({0, 1, 0});
    movement.TweenTo({4, 9, 0}, 1, 2);
    Game().Wait(1);
    // Two of the 4 units in one second is a pace of 2. The height stays 1 although the target says
    // 9.
    EXPECT_TRUE(Near(movement.GetTransform().Position(), Vector3(2, 1, 0), 0.05f));
    // Sent on from the middle of its way, it has 2 units to go, which take one second at the same
    // pace.
    movement.TweenTo({2, 9, 2}, 1, 2);
    Game().Wait(1.1);
    EXPECT_TRUE(Near(movement.GetTransform().Position(), Vector3(2, 1, 2)));
}

TEST_F(Springs, ALayoutArrangedByHandReadsBackAsItWas) {
    LoadBalls({0, 0, 0, 0});
    Game().Wait(1);
    SpringStageLocator& layout = *SpringStageController::StagePositions()->stagePositions[2];
    // The layout forgets its positions here and must find them again from the springs in the
    // scene. The copy is kept for the comparison at the end.
    const std::vector<Vector3> positions = std::exchange(layout.stagePositions, {});
    layout.stageRotations.clear();
    // Only places are compared, so an object without any parts will do for a spring.
    layout.sprintPrefab = {"StandIn", [](SceneObject&) {}};
    layout.GetSpringObjects();
    layout.GetPositions();
    // The old children have to go before the layout is filled from the positions just read, or
    // both sets would be counted.
    layout.ClearChildren();
    layout.FillPositions();
    ASSERT_EQ(layout.GetObject().Children().size(), positions.size());
    for (std::size_t entry = 0; entry < positions.size(); ++entry) {
        EXPECT_TRUE(Near(layout.GetObject().Children()[entry]->GetTransform().Position(), positions[entry]));
    }
}

class EveryBoard : public BoardTest, public testing::WithParamInterface<int> {
protected:
    // The scene has to be chosen in the constructor, before the test body starts the game.
    EveryBoard() { settings.game.scene = fmt::format("Stage{}", GetParam()); }
};

TEST_P(EveryBoard, BallsLieOnTheRoseOfTheirPatternHoweverManyTheyAre) {
    for (const auto& [balls, constant] : {std::pair{5, 1.0f}, {23, 3.0f}, {64, 7.0f}}) {
        LoadBalls(std::vector(balls, 0));
        Find<PatternChanger>().currentConstant = constant;
        Game().Wait(1.3);
        for (const Ref<Ball>& ball : Balls().activeBalls) {
            // The 64 lanes share half a turn, because a couple covers both ends of its line. Lane
            // 32 lies at a right angle to lane 0, and a ball's lane depends on its index and not
            // on how many balls there are.
            const float lane = kPi * static_cast<float>(ball->Index()) / 64;
            EXPECT_TRUE(Near(ball->GetTransform().Position(), Find<FigureThread>().PointAt(lane), 0.01f));
        }
    }
}

// Slow balls feel the changes of pattern most, and a full board leaves its springs the least time.
TEST_P(EveryBoard, AMinuteAtRestEarnsWhatIsShownWhileThePatternsChange) {
    for (const int fps : {60, 30}) {
        for (const int balls : {4, 12, 24, 64}) {
            LoadBalls(std::vector(balls, 0));
            const auto run = [&](int seconds) {
                // Frames are driven by hand with their own length, so that one test can run at
                // both frame rates.
                for (int frame = 0; frame < seconds * fps; ++frame) {
                    Game().App().Frame(1.0f / static_cast<float>(fps));
                }
            };
            // Time for the speed to sink to its minimum before the money is counted.
            run(28);
            Save().SetMoney(0);
            run(60);
            // The money of a minute divided by sixty times the income shown per second: 1 is a
            // perfect match, and 5 percent either way is allowed.
            EXPECT_NEAR(Money() / (60 * Find<EarnedMoneyAmountCalculator>().earnedMoneyInASec), 1, 0.05)
                << balls << " balls at " << fps;
        }
    }
}

// Range leaves out its end, so the stages are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Stages, EveryBoard, testing::Range(1, 7));
