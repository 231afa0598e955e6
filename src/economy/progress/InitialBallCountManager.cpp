/*
 * Looks up settings by stage index and falls back to a default when the stage is beyond the list.
 */
#include "economy/progress/InitialBallCountManager.h"

#include <algorithm>

#include "template/flow/SceneController.h"

LevelInitialBallsInfo InitialBallCountManager::GetInitialCount(int levelIndex) const {
    // Only the upper end is checked, so the index must not be negative.
    return levelIndex < std::ssize(initialBallCounts) ? initialBallCounts[levelIndex] : LevelInitialBallsInfo{1, {0}};
}

LevelInitialBallsInfo InitialBallCountManager::GetInitialCount() const {
    return GetInitialCount(SceneController::CurrentStage());
}

bool InitialBallCountManager::CanShowPopUp(int level) const {
    const int stage = SceneController::CurrentStage();
    // Tested first, so that the list is not read past its end; a stage beyond it announces every
    // level.
    return stage >= std::ssize(inactiveBallPopUpLevels) ||
           std::ranges::count(inactiveBallPopUpLevels[stage].levelList, level) == 0;
}
