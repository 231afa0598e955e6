// The hub of one ball: its level, and the components that move it, pay for it and dress it.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "playfield/pool/PoolObject.h"

class BallMoneyController;
class BallMovementController;
class BallTrailManager;
class BallVisualManager;

class Ball : public engine::Component {
public:
    // What three of this level merge into; None at the top level.
    ::PoolObject::Types nextBallType = ::PoolObject::Types::None;
    int ballLevel = 0;
    float ballRadius = 1;
    // The pads of its springs take this colour.
    engine::Color levelColor = engine::kWhite;
    // Whether it is saved, and counts toward the top level reached.
    bool save = true;

    engine::Ref<::BallMoneyController> BallMoneyController() const { return money; }
    engine::Ref<::BallMovementController> BallMovementController() const { return movement; }
    engine::Ref<::BallVisualManager> BallVisualManager() const { return visual; }
    engine::Ref<::PoolObject> PoolObject() const { return poolObject; }
    // The trail belongs to the look, so it is another one after each change of look.
    engine::Ref<::BallTrailManager> BallTrailManager();

    // The place of the ball's couple in the board's list of all couples. The chain is ordered by it.
    int Index() const { return index; }
    void SetIndex(int newIndex) { index = newIndex; }
    void SetActive(bool active) { GetObject().SetActive(active); }

    void OnCreate() override;

private:
    void ResetForPool();

    engine::Ref<::BallMoneyController> money;
    engine::Ref<::BallMovementController> movement;
    engine::Ref<::BallVisualManager> visual;
    engine::Ref<::PoolObject> poolObject;
    engine::Ref<::BallTrailManager> _trailManager;
    int index = 0;
};
