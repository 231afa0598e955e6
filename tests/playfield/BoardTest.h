#pragma once

#include <fmt/format.h>

#include "economy/StageTest.h"
#include "engine/core/Scenes.h"
#include "playfield/balls/Ball.h"
#include "playfield/balls/BallsManager.h"
#include "playfield/springs/SpringStageController.h"
#include "template/flow/SceneController.h"

// A real stage with the balls that a test chooses, and no offers to interrupt it.
class BoardTest : public StageTest {
protected:
    BoardTest() { SetRemote(); }

    // Enters the stage again with these balls saved. Their levels are no news.
    void LoadBalls(const std::vector<int>& levels) {
        Save().SetBallDataList(levels, SceneController::CurrentStage());
        Save().SetMaxBallLevel(std::ranges::max(levels));
        Save().Write();
        engine::Scenes::Load(engine::Scenes::ActiveIndex());
        Game().Step(2);
    }

    BallsManager& Balls() { return Find<BallsManager>(); }
    SpringStageController& Board() { return Find<SpringStageController>(); }

    // Lowest first.
    std::vector<int> Levels() {
        std::vector<int> levels;
        for (const auto& ball : Balls().activeBalls) {
            levels.push_back(ball->ballLevel);
        }
        std::ranges::sort(levels);
        return levels;
    }
};
