/*
 * Takes the balls of a merge off the board and brings in one of the next type. Merge chooses the
 * balls, saves, and then either calls MergeBalls at once or lets Gather play the animation, whose
 * end calls it. The animating flag spans the whole run and makes CanMerge refuse another. The list
 * ballsToMerge carries the chosen balls from one step to the next.
 */
#include "playfield/merge/BallMergeController.h"

#include "economy/progress/InitialBallCountManager.h"
#include "economy/progress/LevelProgressManager.h"
#include "offers/cycle/RewardedController.h"
#include "playfield/balls/Ball.h"
#include "playfield/balls/BallMovementController.h"
#include "playfield/balls/BallsManager.h"
#include "playfield/merge/MergeAnimationManager.h"
#include "playfield/springs/SpringStageController.h"
#include "template/audio/AudioManager.h"
#include "template/save/SaveManager.h"

using namespace engine;

bool BallMergeController::CanMerge() const {
    return !animating && ballsManager->CanMerge();
}

void BallMergeController::Merge(bool animate, const Handler<>& endOfMergeAction) {
    if (!CanMerge()) {
        return;
    }
    StartMerging();
    animating = true;
    ballsToMerge = ballsManager->GetBallsToMerge();
    // Comes after the balls are chosen and the flag is set, so that the save can take this merge
    // as finished.
    ballsManager->SaveBalls();
    // The level of the ball to come: three balls of level 4 make one of level 5.
    HoldOffersFor(ballsToMerge.front()->ballLevel + 1);
    LevelProgressManager::Instance()->AddPoint(1);
    if (animate) {
        Gather(endOfMergeAction);
    } else {
        // Here the merge is done before StopMerging is raised. In the animated case the signal
        // comes first, while the old balls are still on the board.
        MergeBalls(false, endOfMergeAction);
        StopMerging();
    }
}

// Only the one-more-ball panel lets the offers go again, so they are held only when that panel will follow.
void BallMergeController::HoldOffersFor(int newLevel) const {
    if (rewardedController && SaveManager::Instance()->GetMaxBallLevel() < newLevel &&
        InitialBallCountManager::Instance()->CanShowPopUp(newLevel)) {
        rewardedController->RewardedOpened();
    }
}

void BallMergeController::Gather(const Handler<>& endOfMergeAction) {
    std::vector<Ref<Transform>> objects;
    for (const Ref<Ball>& ball : ballsToMerge) {
        // Stopped so that the ball's own movement does not compete with the tweens that are about
        // to carry it.
        ball->BallMovementController()->StopMove();
        objects.emplace_back(ball->GetTransform());
    }
    const int level = ballsToMerge.front()->ballLevel;
    // Levels beyond the list burst in red: with 5 colours, level 5 is the first to do so.
    const Color color = level < std::ssize(ballsColor) ? ballsColor[level] : Color{1, 0, 0, 1};
    // The action is captured by value, because this runs after Merge has returned and a reference
    // could be dangling by then.
    const auto finish = [this, endOfMergeAction] {
        StopMerging();
        MergeBalls(true, endOfMergeAction);
    };
    MergeAnimationManager::Instance()->Animate(color, objects, {this, finish});
}

void BallMergeController::MergeBalls(bool animate, const Handler<>& endOfMergeAction) {
    SpringStageController& board = *SpringStageController::Instance();
    // The position and the next type are read before the loop below despawns the balls. The last
    // ball in the list stands for all of them.
    const Vector3 meetingPoint = ballsToMerge.back()->GetTransform().Position();
    const PoolObject::Types newType = ballsToMerge.back()->nextBallType;
    for (const Ref<Ball>& ball : ballsToMerge) {
        ball->PoolObject()->Despawn();
        ballsManager->RemoveBall(*ball);
        board.DisableSpring();
    }
    endOfMergeAction();
    // Emptied after the action and before the new ball arrives, so the old balls are no longer
    // held when the board changes.
    ballsToMerge.clear();

    const Ref<Ball> merged = board.EnableNewSprings(newType, {}, true);
    Tolva::Template::AudioManager::Instance()->PlaySound("Merge", false, true);
    if (animate) {
        // With animation, the flag falls only when the new ball reports that it is back on its
        // path; until then no other merge can start.
        merged->BallMovementController()->ReturnToPath(meetingPoint, 1, {this, [this] { animating = false; }});
    } else {
        animating = false;
    }
    board.ControlSpringsForBall();
}
