/*
 * Activates the ball, then adds it without saving; the reordering afterwards gives it its lag and
 * saves if asked.
 */
#include "playfield/balls/BallOrderManager.h"

#include "playfield/balls/Ball.h"
#include "playfield/balls/BallsManager.h"

using namespace engine;

Ref<Ball> BallOrderManager::LastBall() const {
    return ballsManager->LastBall();
}

void BallOrderManager::ActivateBall(Ref<Ball> ball, bool save) const {
    if (ball) {
        ball->SetActive(true);
        ballsManager->AddBall(*ball, false);
        ballsManager->ReOrderBalls(save);
    }
}
