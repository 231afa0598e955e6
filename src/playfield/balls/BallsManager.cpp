/*
 * Keeps the active balls in two forms, one chain sorted by couple and one list for each level, and
 * derives the lags, the merge candidates and the saved board from them. AddBall and RemoveBall
 * change both forms together. An added ball goes to the end of the chain, so ReOrderBalls has to
 * follow before its place and lag are right; RemoveBall calls it itself.
 */
#include "playfield/balls/BallsManager.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "economy/progress/InitialBallCountManager.h"
#include "engine/input/Input.h"
#include "playfield/balls/Ball.h"
#include "playfield/balls/BallMovementController.h"
#include "playfield/balls/BallTrailManager.h"
#include "playfield/merge/BallMergeController.h"
#include "playfield/springs/LevelSpringPositionsManager.h"
#include "playfield/springs/SpringManager.h"
#include "template/AnalyticsManager.h"
#include "template/BehaviourExtentions.h"
#include "template/events/Events.h"
#include "template/flow/SceneController.h"
#include "template/save/SaveManager.h"

using namespace engine;

namespace {

bool Holds(const std::vector<Ref<Ball>>& balls, Ref<Ball> ball) {
    return std::ranges::find(balls, ball) != balls.end();
}

void AddOnce(std::vector<Ref<Ball>>& balls, Ball& ball) {
    if (!Holds(balls, ball)) {
        balls.emplace_back(ball);
    }
}

}  // namespace

int BallsManager::MergeCount() const {
    return ballMergeController->mergeCount;
}

int BallsManager::MaxBallCount() {
    // A ball takes a couple of springs, so 20 springs hold 10 balls.
    return SpringManager()->MaxSpringCount() / 2;
}

Ref<SpringManager> BallsManager::SpringManager() {
    return LevelSpringPositionsManager::Instance()->SpringManager();
}

const std::vector<int>& BallsManager::GetBallCount_Level() {
    // The buffer is reused, so a later call overwrites what an earlier reference shows. Empty
    // levels count as 0, which keeps position equal to level.
    countByLevel.clear();
    for (const BallsLevel& level : activeBallsLevel) {
        countByLevel.push_back(static_cast<int>(level.balls.size()));
    }
    return countByLevel;
}

PoolObject::Types BallsManager::GetLastLevelType() const {
    // Searches from the top down and skips levels whose balls have all gone, since their lists
    // stay. A board with no balls answers Ball1.
    for (const BallsLevel& level : activeBallsLevel | std::views::reverse) {
        if (!level.balls.empty()) {
            return level.balls.front()->PoolObject()->poolType;
        }
    }
    return PoolObject::Types::Ball1;
}

void BallsManager::AddBall(Ball& ball, bool save) {
    AddOnce(activeBalls, ball);
    // Levels count from 0, so a ball of level 4 needs five lists.
    if (ball.ballLevel >= std::ssize(activeBallsLevel)) {
        activeBallsLevel.resize(ball.ballLevel + 1);
    }
    AddOnce(activeBallsLevel[ball.ballLevel].balls, ball);
    BallCountChanged(BallCount());
    // The order of the test matters: a ball that is not saved never raises the stored top level.
    // The `save` argument counts only when that level rises.
    if (ball.save && SaveManager::Instance()->SetMaxBallLevel(ball.ballLevel)) {
        if (save) {
            SaveBalls();
        }
        AnnounceTopLevel(ball);
    }
}

void BallsManager::RemoveBall(Ball& ball) {
    std::erase(activeBalls, Ref(ball));
    // The ball must still have the level it was added with, or its old list keeps it.
    if (ball.ballLevel < std::ssize(activeBallsLevel)) {
        std::erase(activeBallsLevel[ball.ballLevel].balls, Ref(ball));
    }
    ReOrderBalls(true);
    BallCountChanged(BallCount());
}

void BallsManager::ReOrderBalls(bool save) {
    std::ranges::stable_sort(activeBalls, {}, [](const Ref<Ball>& ball) { return ball->Index(); });
    SetAllBallsTarget();
    for (const Ref<Ball>& ball : activeBalls) {
        // Couples 4, 5 and 7 give 0, 1 and 3: a gap in the chain stays a gap in the lag. The sort
        // has put the smallest index first, so none is negative.
        ball->BallMovementController()->offsetConstant = static_cast<float>(ball->Index() - activeBalls[0]->Index());
    }
    if (save) {
        SaveBalls();
    }
}

void BallsManager::SaveBalls() const {
    const std::vector<Ref<Ball>>& merging = ballMergeController->ballsToMerge;
    std::vector<int> levels;
    for (const Ref<Ball>& ball : activeBalls) {
        // Balls in a merge are left out here, and their result is written below in their place.
        // With one ball of level 0 and three of level 2 merging, the list is 0 and 3.
        if (ball->save && !Holds(merging, ball)) {
            levels.push_back(ball->ballLevel);
        }
    }
    if (!merging.empty()) {
        levels.push_back(merging.front()->ballLevel + 1);
    }
    SaveManager::Instance()->SetBallDataList(std::move(levels), SceneController::CurrentStage());
    SaveManager::Instance()->ControlMaxBallCount();
}

void BallsManager::SetAllBallsTarget() const {
    for (const Ref<Ball>& ball : activeBalls) {
        ball->BallMovementController()->SetTargetBall(ballMovementStarter);
    }
}

void BallsManager::ChangeAllBallOffset(float newOffset) {
    offset = newOffset;
    for (const Ref<Ball>& ball : activeBalls) {
        ball->BallMovementController()->followOffset = newOffset;
    }
}

void BallsManager::SetAllBallsTrailActivity(bool active) {
    for (const Ref<Ball>& ball : activeBalls) {
        ball->BallTrailManager()->trailParent->SetActive(active);
    }
    trailActive = active;
}

std::vector<Ref<Ball>> BallsManager::GetBallsToMerge() const {
    const BallsLevel* const level = LevelToMerge();
    if (level == nullptr) {
        return {};
    }
    // Takes the balls that joined the level last, whatever their place in the chain: of five, with
    // a merge count of 3, the last three. It is a copy, so removing them from the board does not
    // disturb it.
    return {level->balls.end() - MergeCount(), level->balls.end()};
}

void BallsManager::MergeDebug() const {
    ballMergeController->Merge(true);
}

void BallsManager::Initial() {
    const int level = SaveManager::Instance()->GetMaxBallLevel();
    if (InitialBallCountManager::Instance()->CanShowPopUp(level)) {
        Raise<NewBallLevelAchieved>(level);
    }
}

void BallsManager::OnEnable() {
    Listen(On<GameLoadFinished>(), [] { Initial(); });
}

void BallsManager::OnUpdate() {
    if (Input::KeyWentDown(Key::Space)) {
        MergeDebug();
    }
}

// The lowest level goes first, so that cheap balls never block the board.
const BallsLevel* BallsManager::LevelToMerge() const {
    const auto found = std::ranges::find_if(activeBallsLevel, [this](const BallsLevel& level) {
        // The count is tested first because back() needs a ball; this relies on a merge count of
        // at least 1.
        return std::ssize(level.balls) >= MergeCount() && level.balls.back()->nextBallType != PoolObject::Types::None;
    });
    // Points into the list of levels, so it must not be kept across an AddBall, which may resize
    // that list.
    return found != activeBallsLevel.end() ? &*found : nullptr;
}

void BallsManager::AnnounceTopLevel(const Ball& ball) {
    AnalyticsManager::Instance()->Event(fmt::format("UnGame:BallMergeLevelUnlocks:{}", ball.ballLevel));
    if (InitialBallCountManager::Instance()->CanShowPopUp(ball.ballLevel)) {
        Raise<NewBallLevelAchieved>(ball.ballLevel);
        // Read now and captured by value, because the ball may have left the board when the
        // delayed action runs.
        const PoolObject::Types type = ball.PoolObject()->poolType;
        InvokeAction(*this, {this, [type] { Raise<NewBallLevel>(type); }}, 1);
    }
}
