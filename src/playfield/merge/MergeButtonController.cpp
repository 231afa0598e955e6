/*
 * Keeps one button in step with the balance and the balls, and turns a press into a merge. Setup
 * decides how the button looks and whether the free offer stands; it runs at the start, after
 * loading, when money changes and after a purchase. The paid way through Merge and the free way
 * through Upgrade both end in Buy. The price is cached in `neededMoneyAmountToMerge`, so
 * CalculateMergeCost has to run before Setup whenever the upgrade has moved on.
 */
#include "playfield/merge/MergeButtonController.h"

#include <fmt/format.h>

#include "economy/upgrades/RewardedUpgradeManager.h"
#include "economy/upgrades/UpgradeInfoManager.h"
#include "economy/upgrades/UpgradeManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "offers/ads/FreePath.h"
#include "playfield/balls/BallsManager.h"
#include "playfield/merge/BallMergeController.h"
#include "template/AnalyticsManager.h"
#include "template/events/Events.h"
#include "template/flow/SceneController.h"
#include "template/save/SaveManager.h"
#include "template/upgrades/Upgrade.h"

using namespace engine;

namespace {

float Balance() {
    return SaveManager::Instance()->GetMoney();
}

void ReportPurchase(std::string_view way, int upgradeLevel) {
    AnalyticsManager::Instance()->Event(
        fmt::format("UI:Upgrades :{}:{}:Merge:{}", SceneController::CurrentStage(), way, upgradeLevel));
}

}  // namespace

Upgrade& MergeButtonController::UpgradeData() {
    return *UpgradeInfoManager::Instance()->GetUpgrade(UpgradeType::MergeBalls);
}

std::string MergeButtonController::CostAmountInString() const {
    return fmt::format("${}", neededMoneyAmountToMerge);
}

bool MergeButtonController::CanMerge() const {
    // A balance equal to the price is enough.
    return ballMergeController->CanMerge() && Balance() >= static_cast<float>(neededMoneyAmountToMerge);
}

void MergeButtonController::Merge() {
    if (CanMerge()) {
        // Reported ahead of Buy, which moves the upgrade on.
        ReportPurchase("UpgradedWithMoney", UpgradeData().GetCurrentLevel());
        Buy(false);
    }
}

void MergeButtonController::FreeUpgrade() {
    // The merge is tested first, so that no ticket or advertisement is used up when nothing can
    // merge.
    if (ballMergeController->CanMerge() &&
        TakeFreePath({this, &MergeButtonController::Upgrade}) == FreePayment::Advertisement) {
        ReportPurchase("UpgradedWithRewarded", UpgradeData().GetCurrentLevel());
    }
}

// The advertisement's answer comes late, and the balls may have been merged meanwhile.
void MergeButtonController::Upgrade() {
    if (ballMergeController->CanMerge()) {
        // Cleared before Buy, because Buy ends in Setup, which would otherwise offer the free
        // merge again.
        rewardedManager->isRewardedUseable = false;
        Buy(true);
    }
}

void MergeButtonController::Setup() {
    SetCostText(CostAmountInString());
    const bool affordable = CanMerge();
    // The offer only stands in for missing money: at a price of 100, a balance of 60 can bring it
    // up and 100 cannot.
    isFree = !affordable && ballMergeController->CanMerge() && rewardedManager->isRewardedUseable;
    rewardedManager->EnableIt(isFree);
    if (affordable) {
        Activate();
        return;
    }
    DeActivate();
    // At a price of 100, a balance of 50 hides the button and 51 shows it dimmed.
    parent->SetActive(Balance() > static_cast<float>(neededMoneyAmountToMerge) * 0.5f && ballsManager->CanMerge());
}

void MergeButtonController::CalculateMergeCost() {
    neededMoneyAmountToMerge = UpgradeData().CalculateUpgradeCost();
}

void MergeButtonController::Activate() {
    Show();
    SetUsable(true);
}

void MergeButtonController::DeActivate() {
    SetUsable(false);
}

void MergeButtonController::HideWhenHaveEnoughMoney() const {
    // Whole-number halving rounds down: at a price of 101, a balance of 50 is enough here, while
    // Setup wants more than 50.5.
    const int half = neededMoneyAmountToMerge / 2;
    parent->SetActive(Balance() >= static_cast<float>(half));
}

void MergeButtonController::SetCostText(std::string_view text) const {
    costText->SetText(text);
}

void MergeButtonController::StopMerging() {
    isMerging = false;
    SetCostText(CostAmountInString());
}

void MergeButtonController::OnCreate() {
    if (!_button) {
        _button = GetComponent<Button>();
    }
}

void MergeButtonController::OnEnable() {
    Listen(On<MoneyChanged>(), &MergeButtonController::Setup);
    Listen(On<GameLoadFinished>(), &MergeButtonController::CalculateMergeCost);
    Listen(On<GameLoadFinished>(), &MergeButtonController::Setup);
}

void MergeButtonController::OnStart() {
    ballMergeController->StartMerging.Add({this, &MergeButtonController::StartMerging});
    ballMergeController->StopMerging.Add({this, &MergeButtonController::StopMerging});
    CalculateMergeCost();
    Setup();
}

// Checks nothing itself, so callers must first make sure that a merge is possible.
void MergeButtonController::Buy(bool free) {
    SaveManager::Instance()->AddMergeCount();
    ballMergeController->Merge(true);
    UpgradeManager::Instance()->Upgrade(UpgradeData(), free, false);
    Raise<BallsMerged>();
    CalculateMergeCost();
    Setup();
}

void MergeButtonController::SetUsable(bool usable) {
    _button->interactable = usable;
    buttonImage->sprite = usable ? activateSprite : deactivateSprite;
    for (std::size_t place = 0; place < images.size(); ++place) {
        // `imageAlphas` needs an entry for each image, or at() throws std::out_of_range when the
        // button is dimmed.
        images[place]->color.a = usable ? 1 : imageAlphas.at(place);
    }
}
