/*
 * Handles the moves between stages and sets up their buttons from the save. A move to the next
 * stage must pass the unlock check or the payment; then, like a move back, it ends in LoadScene,
 * which saves the game before the stage changes. CheckScene runs once the game has loaded, and
 * AchieveNextLevel records an unlock during play.
 */
#include "economy/progress/LoadSceneButtonsManager.h"

#include <fmt/format.h>

#include "economy/progress/LoadLevelButtonManager.h"
#include "template/AnalyticsManager.h"
#include "template/GameManager.h"
#include "template/events/Events.h"
#include "template/flow/SceneController.h"
#include "template/save/SaveManager.h"

namespace {

bool IsNextStageUnlocked() {
    // On stage 2 an unlocked index of 3 is enough, and 2 is not.
    return SaveManager::Instance()->GetUnlockedSceneIndex() > SceneController::CurrentStage();
}

bool PayForLockedStage() {
    SaveManager& save = *SaveManager::Instance();
    const auto price = static_cast<float>(SceneController::Instance()->nextScenePrice);
    if (save.GetMoney() < price) {
        return false;
    }
    save.SpendMoney(price, true);
    return true;
}

}  // namespace

void LoadSceneButtonsManager::LoadNextScene() {
    const int next = SceneController::CurrentStage() + 1;
    // Sent before the payment, so it also counts presses that lead nowhere for lack of money.
    AnalyticsManager::Instance()->Event(fmt::format("UI:StageChangeButtons{}", next));
    // The payment is tried only when the stage is locked, so an unlocked one costs nothing.
    if (!IsNextStageUnlocked() && !PayForLockedStage()) {
        return;
    }
    // Reports a stage's start once; the mark is set before LoadScene, so that the save made there
    // can hold it.
    if (!SaveManager::Instance()->IsEventSent(next)) {
        AnalyticsManager::Instance()->Event(fmt::format("Stages:{}:Started", next));
        SaveManager::Instance()->SetSentEvent(next);
    }
    LoadScene(LoadingSceneType::Next);
}

void LoadSceneButtonsManager::LoadPreviousScene() {
    AnalyticsManager::Instance()->Event(
        fmt::format("UI:LevelButtons:PreviousLevel:{}", SceneController::CurrentStage() - 1));
    LoadScene(LoadingSceneType::Previous);
}

void LoadSceneButtonsManager::LoadScene(LoadingSceneType type) const {
    // Raised before the save, so that what listeners change can still be written.
    Raise<BeforeLoadAScene>();
    GameManager::Instance()->SaveGame();
    if (type == LoadingSceneType::Previous) {
        SceneController::Instance()->LoadPreviousScene();
    } else {
        SceneController::Instance()->LoadNextScene();
    }
}

void LoadSceneButtonsManager::CheckScene() {
    ActivateNextScenePanel(SceneController::Instance()->hasNextScene);
    ActivatePreviousScenePanel(SceneController::Instance()->hasPreviousScene);
    if (IsNextStageUnlocked()) {
        nextScenePanel->Unlock();
        nextScenePanel->Activate();
    } else {
        nextScenePanel->Deactivate();
        nextScenePanel->Lock();
    }
}

void LoadSceneButtonsManager::AchieveNextLevel() {
    // Lets the next stage pass IsNextStageUnlocked; the button's look follows the same event in
    // LoadLevelButtonManager.
    SaveManager::Instance()->SetUnlockedSceneIndex(SceneController::CurrentStage() + 1);
}

void LoadSceneButtonsManager::ActivateNextScenePanel(bool active) const {
    nextScenePanel->GetObject().SetActive(active);
}

void LoadSceneButtonsManager::ActivatePreviousScenePanel(bool active) const {
    previousScenePanel->GetObject().SetActive(active);
}

void LoadSceneButtonsManager::OnEnable() {
    Listen(On<GameLoadFinished>(), &LoadSceneButtonsManager::CheckScene);
    Listen(On<NextLevelAchieved>(), &LoadSceneButtonsManager::AchieveNextLevel);
}
