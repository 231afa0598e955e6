/*
 * Decides when the special ball's button can be pressed. SetClaimable records whether regeneration
 * is over, and CheckMoney combines that flag with the player's money and the room on the board.
 * MoneyChanged repeats the check while the button is active.
 */
#include "playfield/special/SpecialBallUIManager.h"

#include "economy/upgrades/SpecialBallButtonManager.h"
#include "engine/canvas/Button.h"
#include "offers/remote/ConstantsManager.h"
#include "playfield/balls/BallsManager.h"
#include "template/events/Events.h"
#include "template/save/SaveManager.h"

using namespace engine;

void SpecialBallUIManager::OnEnable() {
    ExtraBallRewardedButtonManager::OnEnable();
    Listen(On<MoneyChanged>(), &SpecialBallUIManager::CheckButtonActivity);
}

float SpecialBallUIManager::TargetRegenerationTime() const {
    return waitingTime * Shared<ConstantsManager>().SpecialBallCoolDownConstant;
}

float SpecialBallUIManager::TargetTimeToOpen() const {
    return timeToOpen * Shared<ConstantsManager>().SpecialBallOpenConstant;
}

void SpecialBallUIManager::SetClaimable(bool claimable) {
    countDownEnabled = !claimable;
    CheckMoney();
}

bool SpecialBallUIManager::CheckMoney() {
    const bool affordable = SaveManager::Instance()->GetMoney() >= static_cast<float>(specialBallButtonManager->cost);
    // The result covers the money alone: a rich player with a full board gets a dead button and
    // still true.
    claimButton->interactable = affordable && !countDownEnabled && !BallsManager::Instance()->IsFull();
    return affordable;
}

void SpecialBallUIManager::CheckButtonActivity() {
    if (isActive) {
        CheckMoney();
    }
}
