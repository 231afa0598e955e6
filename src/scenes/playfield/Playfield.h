// Builds everything 3D in a stage, and the managers that run it.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "playfield/springs/OppositeSprings.h"

namespace engine {
class SceneObject;
}

class BallMergeController;
class BallsManager;
class PatternChanger;
class PlayerInputManager;
class PoolManager;
class SpeedManager;
class SpringStageController;

struct PlayfieldOptions {
    // Picks the board, the palette and the patterns. On a bonus stage there is one ball level, and so no merging.
    int stageIndex = 0;
    // A board holds 2^(boardStages - 1) balls.
    int boardStages = 7;
    // Optional. Adds further components to every ordinary ball.
    std::function<void(engine::SceneObject&)> addToBall;
};

struct Playfield {
    // Holds the pools of the balls. More can be added until the scene is built.
    engine::Ref<PoolManager> poolManager;
    engine::Ref<PlayerInputManager> playerInputManager;
    engine::Ref<SpeedManager> speedManager;
    engine::Ref<BallsManager> ballsManager;
    engine::Ref<BallMergeController> ballMergeController;
    engine::Ref<SpringStageController> springStageController;
    engine::Ref<PatternChanger> patternChanger;
    // Inactive springs above the board's wall, for the special ball alone.
    OppositeSprings specialCouple;
};

Playfield BuildPlayfield(engine::SceneObject& managers, const PlayfieldOptions& options);
