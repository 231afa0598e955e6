/*
 * Fills the board with balls and opens or closes its stages to suit. Once the game has loaded,
 * CheckSave starts from the saved levels or from the initial counts, and later purchases add
 * balls; all of these go through EnableNewSprings, which picks a couple, opens a stage if needed
 * and has SetActiveCouple spawn and seat the ball. They share currentSpringCouples, the couples of
 * the open stages in order, and currentSpringCoupleIndex, the place last filled. SwitchStage
 * builds that list, so it has to run before the first ball.
 */
#include "playfield/springs/SpringStageController.h"

#include <algorithm>
#include <bit>

#include "economy/progress/InitialBallCountManager.h"
#include "engine/core/Log.h"
#include "playfield/balls/Ball.h"
#include "playfield/balls/BallMovementController.h"
#include "playfield/balls/BallOrderManager.h"
#include "playfield/balls/BallsManager.h"
#include "playfield/pool/PoolManager.h"
#include "playfield/springs/LevelSpringPositionsManager.h"
#include "playfield/springs/Spring.h"
#include "playfield/springs/SpringController.h"
#include "playfield/springs/SpringManager.h"
#include "playfield/springs/SpringStageLocator.h"
#include "template/events/Events.h"
#include "template/flow/SceneController.h"
#include "template/save/SaveManager.h"

using namespace engine;

namespace {

Vector3 MiddleOf(const OppositeSprings& couple) {
    const auto& [first, second] = couple.oppositeSprings;
    return (first->GetTransform().Position() + second->GetTransform().Position()) * 0.5f;
}

// Both ends get the same ball, since each measures its own distance to it; a null ball frees both.
void Hold(const OppositeSprings& couple, Ref<Ball> ball) {
    for (const Ref<Spring>& spring : couple.oppositeSprings) {
        spring->springController->SetBall(ball);
    }
}

void Seat(Ball& ball, const OppositeSprings& couple) {
    ball.BallMovementController()->SetTargetSprings(couple);
    // This is the couple's place in the board's full list, not among the open ones, so the board
    // must have numbered its springs before.
    ball.SetIndex(couple.oppositeSprings[0]->springController->springIndex);
    Hold(couple, ball);
}

void Show(const OppositeSprings& couple, bool shown) {
    for (const Ref<Spring>& spring : couple.oppositeSprings) {
        spring->SetActive(shown);
    }
}

// Finds the lowest stage k for which 2^k is at least the count: 1 ball gives 0, 2 give 1, 3 and 4
// give 2, 5 give 3. An empty board counts as one ball.
int StageThatHolds(int ballCount) {
    return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(ballCount, 1) - 1)));
}

}  // namespace

PoolObject::Types SpringStageController::GetBallType(int level) {
    using enum PoolType;
    constexpr std::array kTypes{Ball1, Ball2, Ball3, Ball4, Ball5, Ball6, Ball7, Ball8};
    // Level 0 is Ball1 and level 7 is Ball8; a level outside the table falls back to Ball1.
    return level >= 0 && level < std::ssize(kTypes) ? kTypes[level] : Ball1;
}

Ref<SpringManager> SpringStageController::SpringManager() {
    return LevelSpringPositionsManager::Instance()->SpringManager();
}

Ref<Transform> SpringStageController::SpringParent() {
    return SpringManager()->springParent;
}

Ref<SpringStagePositions> SpringStageController::StagePositions() {
    return SpringManager()->springStagePositions;
}

float SpringStageController::CurrentStageDistancePercent() const {
    return SpringManager()->GetDistancePercentAccordingToStageIndex(currentStage);
}

Ref<Ball> SpringStageController::EnableNewSprings(PoolObject::Types ballType, const OppositeSprings& targetSprings,
                                                  bool save) {
    const int next = currentSpringCoupleIndex + 1;
    const int stageCount = SpringManager()->StageCount();
    // At stage 1 two couples are open, so an index of 1 makes next 2, which is past the list and
    // calls for stage 2.
    const bool opensStage = next >= std::ssize(currentSpringCouples);
    // Tested before anything changes, so a full board stays as it was and the caller gets null.
    if (opensStage && currentStage + 1 >= stageCount) {
        Log::Info("There is no more spring to enable.");
        return nullptr;
    }
    if (opensStage) {
        // Has to come before the couple is chosen, because the list holds the new stage's couples
        // only after the switch.
        SwitchStage(currentStage + 1);
    }
    // On an empty board the index is 0 although the first couple is still free.
    const bool firstIsFree = opensStage && currentSpringCoupleIndex == 0 && ballsManager->BallCount() == 0;
    // A caller that names its springs gets a ball that is seated but not passed to
    // ballOrderManager, and the index stays put.
    if (!targetSprings && !firstIsFree) {
        currentSpringCoupleIndex = next;
    }
    const Ref<Ball> ball =
        SetActiveCouple(ballType, targetSprings ? targetSprings : LastSprings(), true, !targetSprings, save);
    if (opensStage) {
        // Depends on the board's size and not on the stage just opened: 5 stages give 1/32, half
        // of one part in the 16 couples that such a board holds.
        ballsManager->ChangeAllBallOffset(std::ldexp(1.0f, -stageCount));
    }
    ballsManager->SetAllBallsTarget();
    return ball;
}

void SpringStageController::NewSprings(int count) {
    for (int added = 0; added < count; ++added) {
        EnableNewSprings(PoolObject::Types::Ball1, {}, true);
    }
}

void SpringStageController::DisableSpring() {
    // Hides and frees the couple only; the ball on it is neither despawned nor taken off
    // ballsManager's list here.
    SetActiveCouple(PoolObject::Types::Ball1, LastSprings(), false, true, true);
    // The index stays at 0 when the first couple goes too, which is the empty-board case that
    // EnableNewSprings tests for.
    if (currentSpringCoupleIndex != 0) {
        --currentSpringCoupleIndex;
    }
    // With 4 balls left at stage 3, stage 2 is enough, so stage 3 closes; the fall can span
    // several stages at once.
    if (const int needed = StageThatHolds(ballsManager->BallCount()); needed < currentStage) {
        SwitchStage(needed);
    }
}

void SpringStageController::ControlSpringsForBall() {
    const int count = ballsManager->BallCount();
    for (int place = 0; place < count; ++place) {
        // The open stages must already hold a couple for each ball, since at() throws beyond the
        // list.
        Seat(*ballsManager->GetBallWithIndex(place), currentSpringCouples.at(place));
    }
    ballsManager->ReOrderBalls(true);
    currentSpringCoupleIndex = count - 1;
}

void SpringStageController::SetBallToSprings(PoolObject::Types type, OppositeSprings couple, bool save) const {
    if (!couple) {
        couple = LastSprings();
    }
    const Ref<Ball> ball = GenerateBallForSpring(type, MiddleOf(couple));
    // Read before Seat, which puts the new ball on the springs and would lose the old one.
    if (const Ref<Ball> replaced = couple.oppositeSprings[0]->springController->Ball()) {
        replaced->PoolObject()->Despawn();
        ballsManager->RemoveBall(*replaced);
    }
    Seat(*ball, couple);
    ballOrderManager->ActivateBall(ball, save);
}

Ref<Ball> SpringStageController::SetActiveCouple(PoolObject::Types ballType, OppositeSprings couple, bool enable,
                                                 bool shouldAddBalls, bool save) const {
    Show(couple, enable);
    if (!enable) {
        // A hidden couple must let go of its ball, or the ball's turns would still reach these
        // springs.
        Hold(couple, nullptr);
        return nullptr;
    }
    const Ref<Ball> ball = GenerateBallForSpring(ballType, MiddleOf(couple));
    Seat(*ball, couple);
    if (shouldAddBalls) {
        ballOrderManager->ActivateBall(ball, save);
    }
    return ball;
}

Ref<Ball> SpringStageController::GenerateBallForSpring(PoolObject::Types ballType, Vector3 spawnPoint) const {
    const Ref<Ball> ball = PoolManager::Instance()->Spawn(ballType)->GetComponent<Ball>();
    ball->GetObject().SetParent(nullptr);
    ball->GetTransform().SetPosition(spawnPoint);
    // Set at each spawn, since a ball reused from the pool may hold the offset of its earlier use.
    ball->BallMovementController()->followOffset = ballsManager->offset;
    return ball;
}

// Hides the couples above the new stage but does not show those it opens; each appears when
// SetActiveCouple gives it a ball.
void SpringStageController::SwitchStage(int newStage) {
    const Ref<::SpringManager> board = SpringManager();
    for (const SpringStage& closed : board->GetRestSpring(newStage + 1)) {
        for (const OppositeSprings& couple : closed.oppositeSprings) {
            Show(couple, false);
        }
    }
    currentSpringCouples.clear();
    for (const SpringStage& open : board->GetSpringStage(newStage)) {
        std::ranges::copy(open.oppositeSprings, std::back_inserter(currentSpringCouples));
    }
    // Lays out the list just rebuilt, so it cannot move above the loop.
    SetAllSpringPosition(newStage);
    currentStage = newStage;
    // Raised last, so that listeners find the new stage and its couples in place.
    StageChanged();
}

void SpringStageController::SetAllSpringPosition(int stageIndex) const {
    // The layout has one entry for each spring, two for a couple, in the order of the open
    // couples: the couple at place 3 uses entries 6 and 7.
    const SpringStageLocator& layout = *StagePositions()->stagePositions.at(stageIndex);
    std::size_t entry = 0;
    for (const OppositeSprings& couple : currentSpringCouples) {
        for (const Ref<Spring>& spring : couple.oppositeSprings) {
            spring->springController->SetTransform(layout.stagePositions.at(entry), layout.stageRotations.at(entry));
            ++entry;
        }
    }
}

void SpringStageController::SetAllSpringDistance(float distance) const {
    for (const OppositeSprings& couple : currentSpringCouples) {
        for (const Ref<Spring>& spring : couple.oppositeSprings) {
            spring->springController->SetSpringDistanceFromCenter(SpringParent()->Position(), distance);
        }
    }
}

void SpringStageController::CheckSave() {
    const auto saved = SaveManager::Instance()->GetBallDatalist(SceneController::CurrentStage());
    // An empty saved list is treated like a first visit, so the stage does not start without its
    // initial balls.
    if (saved && !saved->empty()) {
        InitiateSprings_NotFirstTime(*saved);
    } else {
        InitiateSprings_FirstTime();
    }
}

void SpringStageController::InitiateSprings_FirstTime() {
    SwitchStage(currentStage);
    InitialBallSet();
    Raise<SceneLoadCompleted>();
}

void SpringStageController::InitiateSprings_NotFirstTime(std::vector<int> levels) {
    SwitchStage(currentStage);
    // The highest levels are placed first: saved levels 0, 2, 1 spawn Ball3, Ball2, Ball1. The
    // list is this method's own copy, so sorting leaves the caller's as it was.
    std::ranges::sort(levels, std::greater());
    for (const int level : levels) {
        EnableNewSprings(GetBallType(level), {}, false);
    }
    ballsManager->ReOrderBalls(false);
    Raise<SceneLoadCompleted>();
}

// A list of levels that is shorter than the count repeats its last.
void SpringStageController::InitialBallSet() {
    const LevelInitialBallsInfo initial = InitialBallCountManager::Instance()->GetInitialCount();
    int level = 0;
    for (int place = 0; place < initial.ballCount; ++place) {
        // A count of 4 with types 2, 1 gives levels 2, 1, 1, 1; an empty list leaves every ball at
        // level 0.
        if (place < std::ssize(initial.ballTypes)) {
            level = initial.ballTypes[place];
        }
        EnableNewSprings(GetBallType(level), {}, false);
    }
}

void SpringStageController::OnEnable() {
    Listen(On<BuyBallUpgraded>(), [this] { NewSprings(); });
    Listen(On<GameLoadFinished>(), &SpringStageController::CheckSave);
}
