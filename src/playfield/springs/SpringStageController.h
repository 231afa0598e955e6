// Seats balls on the board. Couples are filled in order and without gaps; the next stage opens when the open ones are
// full, and closes again when the balls fit into fewer. Stages are not saved: they follow from the number of balls.
#pragma once

#include <vector>

#include "playfield/pool/PoolObject.h"
#include "playfield/springs/OppositeSprings.h"
#include "template/Singleton.h"

class Ball;
class BallOrderManager;
class BallsManager;
class SpringManager;
class SpringStagePositions;

class SpringStageController : public Tolva::Singleton<SpringStageController> {
public:
    engine::Ref<BallsManager> ballsManager;
    engine::Ref<BallOrderManager> ballOrderManager;
    // The couples of the open stages, and the place among them of the last that got a ball.
    std::vector<OppositeSprings> currentSpringCouples;
    int currentSpringCoupleIndex = 0;
    engine::Signal<> StageChanged;
    // The radius that the stages' own are shares of.
    float maxDistance = 30;

    // Ball1 for a level that does not exist.
    static PoolObject::Types GetBallType(int level);

    static engine::Ref<::SpringManager> SpringManager();
    static engine::Ref<engine::Transform> SpringParent();
    static engine::Ref<SpringStagePositions> StagePositions();
    // The highest open stage.
    int CurrentStage() const { return currentStage; }
    float CurrentStageDistancePercent() const;
    float CurrentStageDistance() const { return CurrentStageDistancePercent() * maxDistance; }
    OppositeSprings LastSprings() const { return currentSpringCouples.at(currentSpringCoupleIndex); }

    // A new ball on the next free couple, or none when the board is full. A ball that is given a couple of its own
    // stays out of the chain.
    engine::Ref<Ball> EnableNewSprings(PoolObject::Types ballType, const OppositeSprings& targetSprings, bool save);
    // Balls of the first level.
    void NewSprings(int count = 1);
    // Frees the last couple in use. Take the ball that leaves out of the chain first, and re-seat the rest afterwards.
    void DisableSpring();
    // Re-seats the balls on the first couples, in the order of the chain.
    void ControlSpringsForBall();
    // Replaces the ball on a couple, or on the last in use when none is given.
    void SetBallToSprings(PoolObject::Types type, OppositeSprings couple, bool save) const;

    engine::Ref<Ball> SetActiveCouple(PoolObject::Types ballType, OppositeSprings couple, bool enable,
                                      bool shouldAddBalls, bool save) const;
    engine::Ref<Ball> GenerateBallForSpring(PoolObject::Types ballType, engine::Vector3 spawnPoint) const;

    void SwitchStage(int newStage);
    void SetAllSpringPosition(int stageIndex) const;
    void SetAllSpringDistance(float distance) const;

    // Puts out the stage's saved balls, or its first ones.
    void CheckSave();
    void InitiateSprings_FirstTime();
    void InitiateSprings_NotFirstTime(std::vector<int> levels);
    void InitialBallSet();

    void OnEnable() override;

private:
    int currentStage = 0;
};
