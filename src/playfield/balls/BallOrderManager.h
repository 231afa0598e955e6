// Takes a ball that has just been placed on a couple into the chain.
#pragma once

#include "template/Singleton.h"

class Ball;
class BallsManager;

class BallOrderManager : public Tolva::Singleton<BallOrderManager> {
public:
    engine::Ref<BallsManager> ballsManager;

    engine::Ref<Ball> LastBall() const;
    // None is ignored.
    void ActivateBall(engine::Ref<Ball> ball, bool save) const;
};
