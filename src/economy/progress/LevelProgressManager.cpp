/*
 * Reads and writes the current stage's points through SaveManager and keeps no copy, so the stage
 * and its target are looked up on every call. AddPoint and SetPoint do nothing on an opened stage;
 * otherwise they save first and then raise ProgressChanged.
 */
#include "economy/progress/LevelProgressManager.h"

#include "economy/progress/ProgressionValues.h"
#include "engine/input/Input.h"
#include "template/flow/SceneController.h"
#include "template/save/SaveManager.h"

using namespace engine;

float LevelProgressManager::NeededPoint() const {
    return static_cast<float>(ProgressionValues::Instance()->GetProgression());
}

float LevelProgressManager::GetPoint() const {
    return SaveManager::Instance()->GetProgress(SceneController::CurrentStage(), NeededPoint());
}

bool LevelProgressManager::IsStageOpened() const {
    return SaveManager::Instance()->GetLevelOpened(SceneController::CurrentStage());
}

void LevelProgressManager::AddPoint(int point) {
    if (!IsStageOpened()) {
        SaveManager::Instance()->IncreaseProgress(SceneController::CurrentStage(), static_cast<float>(point),
                                                  NeededPoint());
        // Raised after the save, because the listening progress bar reads the points back from it.
        ProgressChanged();
    }
}

void LevelProgressManager::SetPoint(int point) {
    if (!IsStageOpened()) {
        SaveManager::Instance()->SetProgress(SceneController::CurrentStage(), static_cast<float>(point), NeededPoint());
        ProgressChanged();
    }
}

void LevelProgressManager::OnUpdate() {
    // A developer's shortcut.
    if (Input::KeyWentDown(Key::Q)) {
        // Goes through AddPoint, so it too has no effect on an opened stage.
        AddPoint(10);
    }
}
