/*
 * Works out a price as income times the upgrade's own price in seconds, and keeps it in `cost`.
 * The label, the affordability test and the charge all use that kept figure, so the player pays
 * what the card shows even if the income has moved since. The base card's listeners run
 * SetupButton, which chooses between the active look, the free path and the inactive look.
 */
#include "economy/upgrades/SpecialBallButtonManager.h"

#include "economy/income/EarnedMoneyAmountCalculator.h"
#include "economy/upgrades/RewardedUpgradeManager.h"
#include "offers/balls/ExtraBallRewardedButtonManager.h"
#include "playfield/balls/BallsManager.h"
#include "template/events/Events.h"
#include "template/save/SaveManager.h"
#include "template/upgrades/Upgrade.h"

using namespace engine;

void SpecialBallButtonManager::CalculateCost() {
    // An income of 12.5 and an upgrade price of 40 give a cost of 500.
    cost = SaturateToInt(GetAmountOfMoneyToUse() * static_cast<float>(upgradeData->CalculateUpgradeCost()));
    ShowCost(cost);
    level = upgradeData->GetCurrentLevel();
}

bool SpecialBallButtonManager::IsUpgradable() const {
    return IsOnSale() && SaveManager::Instance()->GetMoney() >= static_cast<float>(cost);
}

float SpecialBallButtonManager::GetAmountOfMoneyToUse() const {
    switch (getValueType) {
        case GetValueType::Min:
            return amountCalculator->GetMinEarnMoney();
        case GetValueType::Max:
            return amountCalculator->GetMaxEarnMoney();
        case GetValueType::Average:
            // Half of each: a minimum of 10 and a maximum of 30 give 15 + 5 = 20.
            return amountCalculator->GetMaxEarnMoney() * 0.5f + amountCalculator->GetMinEarnMoney() * 0.5f;
    }
    return 1;
}

float SpecialBallButtonManager::GetPreviousCost() const {
    return GetAmountOfMoneyToUse() * static_cast<float>(upgradeData->GetPreviousCost());
}

void SpecialBallButtonManager::SetupButton() {
    // Only a higher level reprices the card here; a mere change of money must not move the price.
    // With `level` starting at -1, level 0 already counts as higher.
    if (level < upgradeData->GetCurrentLevel()) {
        CalculateCost();
    }
    if (IsUpgradable()) {
        // When the flag is cleared, an affordable card keeps both its look and its free button as
        // they are.
        if (activateWhenMoneyEnough) {
            EnableRewardedButton(false);
            Activate();
        }
        return;
    }
    const bool mayBeFree = IsOnSale() && rewardedManager->isRewardedUseable;
    const bool offerReady = _extraBallRewardedButtonManager->isActive;
    // The free path needs both offers at once: the card's own free offer must be usable and the
    // extra ball offer active.
    EnableRewardedButton(mayBeFree && offerReady);
    // An offer that is cooling down has set the look itself.
    if (!mayBeFree || offerReady) {
        DeActivate();
    }
}

void SpecialBallButtonManager::Upgrade() {
    // Tested before any money goes, because UpgradeManager does nothing at the last level and the
    // charge would buy nothing.
    if (!IsOnSale()) {
        return;
    }
    if (isFree) {
        FreeUpgrade();
    } else if (IsUpgradable()) {
        // The upgrade's own price is a number of seconds, so the money is taken here and not by the upgrade manager.
        SaveManager::Instance()->SpendMoney(static_cast<float>(cost));
        Buy(true, false);
    }
}

void SpecialBallButtonManager::OnCreate() {
    UpgradeButton::OnCreate();
    // Must be found before OnEnable, which listens to its Opened signal.
    _extraBallRewardedButtonManager = GetComponent<ExtraBallRewardedButtonManager>();
}

void SpecialBallButtonManager::OnEnable() {
    UpgradeButton::OnEnable();
    Listen(On<GameLoadFinished>(), &SpecialBallButtonManager::CalculateCost);
    Listen(On<SceneLoadCompleted>(), &SpecialBallButtonManager::CalculateCost);
    Listen(_extraBallRewardedButtonManager->Opened, &SpecialBallButtonManager::CalculateCost);
}

bool SpecialBallButtonManager::IsOnSale() const {
    // A full board or the last level closes the sale for money and for the free path alike.
    return !ballsManager->IsFull() && !upgradeData->IsMaxLevelReached();
}
