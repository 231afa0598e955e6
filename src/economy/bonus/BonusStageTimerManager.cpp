/*
 * Starts the countdown with the scene and ends the run in one of two ways, by the time running out
 * or by the player leaving. Each way reports its own event, and both meet in ExitStage, which
 * saves the game and loads the next scene. Meanwhile the fixed updates add the time played to the
 * save.
 */
#include "economy/bonus/BonusStageTimerManager.h"

#include "economy/bonus/BonusStageEvents.h"
#include "economy/bonus/BonusStageManager.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "template/GameManager.h"
#include "template/save/SaveManager.h"
#include "ui/widgets/UICountDownController.h"

using namespace engine;

std::string BonusStageTimerManager::targetSceneName() const {
    // A saved name counts only if a scene is found under it, so an empty or outdated one falls
    // back to firstStageName.
    const std::optional<std::string>& stored = SaveManager::Instance()->gameSave.previousSceneName;
    return stored && Scenes::IndexOf(*stored) ? *stored : firstStageName;
}

float BonusStageTimerManager::TargetTime() const {
    return static_cast<float>(bonusStageManager->ClaimedBonusStageData().bonusStageTime);
}

void BonusStageTimerManager::LeaveBonusStage() {
    // The reports are filed under this spelling.
    SendBonusRunEvent(":Competed");
    ExitStage();
}

void BonusStageTimerManager::ExitBonusStage() {
    // Or the time could run out in this same frame, and the run would end twice.
    countDownController->DisableImage();
    SendBonusRunEvent(":Exited");
    ExitStage();
}

void BonusStageTimerManager::ExitStage() const {
    // The save comes before the load, so that the next scene starts from what this run left.
    GameManager::Instance()->SaveGame();
    Scenes::Load(targetSceneName());
}

void BonusStageTimerManager::OnEnable() {
    Listen(countDownController->CountDownFinished, &BonusStageTimerManager::LeaveBonusStage);
}

void BonusStageTimerManager::OnStart() {
    countDownController->StartCountDown(0, TargetTime());
    SendBonusRunEvent(":Started");
}

void BonusStageTimerManager::OnFixedUpdate() {
    SaveManager::Instance()->IncreaseBonusLevelPlayTime(Time::Delta());
}
