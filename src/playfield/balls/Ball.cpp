#include "playfield/balls/Ball.h"

#include "playfield/balls/BallMoneyController.h"
#include "playfield/balls/BallMovementController.h"
#include "playfield/balls/BallTrailManager.h"
#include "playfield/looks/BallVisualManager.h"

using namespace engine;

Ref<BallTrailManager> Ball::BallTrailManager() {
    if (!_trailManager) {
        _trailManager = GetObject().GetComponentInChildren<::BallTrailManager>();
    }
    return _trailManager;
}

void Ball::OnCreate() {
    money = GetComponent<::BallMoneyController>();
    movement = GetComponent<::BallMovementController>();
    visual = GetComponent<::BallVisualManager>();
    poolObject = GetComponent<::PoolObject>();
    if (poolObject) {
        poolObject->DeSpawned.Add({this, &Ball::ResetForPool});
    }
}

// A merge leaves its balls stopped, and the next user of this one expects it to run.
void Ball::ResetForPool() {
    GetTransform().SetPosition({0, 1.2f, 0});
    movement->StartMove();
}
