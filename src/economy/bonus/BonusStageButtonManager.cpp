/*
 * Carries a claim from the button press to the bonus scene, and shows or hides the mini button.
 * GoToDailyStage calls Claim directly for the free first claim, and otherwise hands it to
 * TakeFreePath as a callback. Claim signals ButtonClicked, on which BonusStageManager closes the
 * offer and counts the claim, and then saves and changes scene.
 */
#include "economy/bonus/BonusStageButtonManager.h"

#include "economy/bonus/BonusStageEvents.h"
#include "economy/bonus/BonusStageManager.h"
#include "engine/canvas/Button.h"
#include "engine/core/Scenes.h"
#include "offers/ads/FreePath.h"
#include "offers/remote/ConstantsManager.h"
#include "template/GameManager.h"
#include "template/save/SaveManager.h"
#include "ui/widgets/UICountDownController.h"

using namespace engine;

const std::string& BonusStageButtonManager::BonusStageName() const {
    return bonusStageManager->CurrentBonusStageData().sceneName;
}

bool BonusStageButtonManager::WithAd() const {
    return bonusStageManager->CanGoWithAd();
}

UICountDownController& BonusStageButtonManager::CountDownController() const {
    return *countDownController;
}

void BonusStageButtonManager::GoToDailyStage(bool isMini) {
    // Sent before Claim moves the order on, so that the event names the stage being claimed.
    SendEvent(isMini);
    countDownController->StopCountDown();
    if (WithAd()) {
        TakeFreePath({this, &BonusStageButtonManager::Claim});
    } else {
        Claim();
    }
}

void BonusStageButtonManager::Claim() {
    // Taken first: the listeners move the order on.
    const std::string scene = BonusStageName();
    // The signal precedes the save, so that the file holds the closed offer and the new claim
    // count. The present scene's name is noted before saving for the same reason.
    ButtonClicked();
    SaveManager::Instance()->gameSave.previousSceneName = Scenes::ActiveName();
    GameManager::Instance()->SaveGame();
    Scenes::Load(scene);
}

void BonusStageButtonManager::SendEvent(bool mini) const {
    SendBonusStageEvent(BonusStageName(), mini ? ":Mini:Claimed" : ":PopUp:Claimed");
}

void BonusStageButtonManager::StartCountDown(float targetTime, float timer) const {
    // The arguments change places here: `timer` goes first, then the scaled target. A constant of
    // 2 turns a target of 30 into 60.
    countDownController->StartCountDown(timer, Shared<ConstantsManager>().BonusStageMiniConstant * targetTime);
}

void BonusStageButtonManager::EnableVisualObject(bool enable) const {
    visualObject->SetActive(enable);
    if (enable) {
        SendBonusStageEvent(BonusStageName(), ":PopUp:Denied");
        SendBonusStageEvent(BonusStageName(), ":Mini:Shown");
    }
}

void BonusStageButtonManager::EnableFromSave(bool enable) const {
    // Sends no events, since a restored or expired countdown is not a refusal.
    visualObject->SetActive(enable);
}

void BonusStageButtonManager::OnEnable() {
    Listen(bonusStageManager->BonusStageOpened, &BonusStageButtonManager::ActivateButtons);
    Listen(bonusStageManager->BonusStageClosed, &BonusStageButtonManager::DeactivateButtons);
    Listen(countDownController->CountDownFinished, &BonusStageButtonManager::DisableWhenCountDownEnd);
}

void BonusStageButtonManager::SetInteractable(bool interactable) const {
    for (const Ref<Button>& button : buttons) {
        button->interactable = interactable;
    }
}
