/*
 * Redraws the card from the present state, whatever changed: money, loads, upgrades and the free
 * offer's signal all lead through UpdateStatus to SetupButton. That sets isFree, which decides
 * whether the next tap takes the free path or buys. A purchase goes to UpgradeManager, whose event
 * brings control back here for another redraw. Derived cards replace SetupButton and Upgrade and
 * share the protected helpers.
 */
#include "economy/upgrades/UpgradeButton.h"

#include "economy/Figure.h"
#include "economy/upgrades/RewardedUpgradeManager.h"
#include "economy/upgrades/UpgradeInfoManager.h"
#include "economy/upgrades/UpgradeManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "offers/ads/FreePath.h"
#include "playfield/balls/BallsManager.h"
#include "template/audio/AudioManager.h"
#include "template/events/Events.h"
#include "template/upgrades/Upgrade.h"

using namespace engine;

namespace {

constexpr float kSlideTime = 1;

void ShowIfPresent(const Ref<Text>& label, std::string_view text) {
    if (label) {
        label->SetText(text);
    }
}

}  // namespace

Ref<Upgrade> UpgradeButton::UpgradeData() {
    // Only a successful lookup is kept; while the table has no such upgrade, each call searches
    // again.
    if (!_upgrade) {
        _upgrade = UpgradeInfoManager::Instance()->GetUpgrade(upgradeType);
    }
    return _upgrade;
}

void UpgradeButton::SetupButton() {
    const Ref<::Upgrade> data = UpgradeData();
    // A card on a panel that was never shown has not been created yet; it sets itself up when it starts.
    if (!data || !rewardedManager) {
        return;
    }
    ShowCaptions();
    ShowCost(data->CalculateUpgradeCost());

    const bool hasMore = HasMoreToGive();
    const bool affordable = hasMore && data->IsUpgradable();
    // With the flag cleared, an affordable card keeps the look it has. A card that is short of
    // money or out of levels is still updated below.
    if (affordable && !activateWhenMoneyEnough) {
        return;
    }
    // With levels left and too little money, a usable offer shows the free button on an inactive
    // card. At the last level both ways are closed and the max text appears.
    EnableRewardedButton(hasMore && !affordable && rewardedManager->isRewardedUseable);
    maxText->SetActive(!hasMore);
    SetLook(affordable);
}

void UpgradeButton::Upgrade() {
    if (isFree) {
        FreeUpgrade();
    } else {
        Buy(false, false);
    }
}

void UpgradeButton::FreeUpgrade() {
    // Nothing is used up here; that happens in RewardedUpgrade, which is handed over as a
    // callback.
    TakeFreePath({this, &UpgradeButton::RewardedUpgrade});
}

void UpgradeButton::RewardedUpgrade() {
    // Cleared before the upgrade, because the upgrade's events redraw the card and would otherwise
    // find the offer still usable and show the free button again.
    rewardedManager->isRewardedUseable = false;
    UpgradeManager::Instance()->Upgrade(*UpgradeData(), true, false);
}

void UpgradeButton::EnableRewardedButton(bool enable) {
    // The button on screen and isFree change together, so a tap does what the card shows.
    rewardedManager->EnableIt(enable);
    isFree = enable;
}

void UpgradeButton::Hide() {
    Tweens::MoveAnchored(*cardRect, targetPos, kSlideTime);
    if (UpgradeData()->IsMaxLevelReached()) {
        ShowIfPresent(UpgradeCost, "USED");
    }
    button->interactable = false;
}

void UpgradeButton::Reveal() const {
    Tweens::MoveAnchored(*cardRect, _initPos, kSlideTime);
    button->interactable = true;
}

void UpgradeButton::OnCreate() {
    rewardedManager = GetComponent<RewardedUpgradeManager>();
    if (!button) {
        button = GetComponent<Button>();
    }
}

// Relies on OnCreate having found rewardedManager. MoneyChanged is among the sources because a
// card can become affordable, or stop being so, without any upgrade.
void UpgradeButton::OnEnable() {
    Listen(On<UpgradeApplied>(), &UpgradeButton::UpdateStatus);
    Listen(On<GameLoadFinished>(), &UpgradeButton::UpdateStatus);
    Listen(On<MoneyChanged>(), &UpgradeButton::UpdateStatus);
    Listen(UpgradeData()->Upgraded, &UpgradeButton::UpdateStatus);
    Listen(rewardedManager->RewardedUsable, &UpgradeButton::UpdateStatus);
}

void UpgradeButton::OnStart() {
    if (cardRect) {
        // Where Reveal slides the card back to. It is read once at the start, so that the place
        // Hide moves to does not become the home position.
        _initPos = cardRect->AnchoredPosition();
    }
    SetupButton();
}

bool UpgradeButton::HasMoreToGive() {
    const ::Upgrade& data = *UpgradeData();
    // Only ball cards depend on room: on a full board they have nothing to give even with levels
    // left. Other types never ask BallsManager.
    const bool noRoom = data.upgradeType == UpgradeType::BuyBall && BallsManager::Instance()->ReachedMaxAmountOfBall();
    return !noRoom && !data.IsMaxLevelReached();
}

void UpgradeButton::ShowCaptions() {
    const ::Upgrade& data = *UpgradeData();
    ShowIfPresent(UpgradeName, data.upgradeName);
    ShowIfPresent(Description, data.upgradeDescription);
    ShowIfPresent(UpgradeLevel, Figure::Whole(data.GetCurrentLevel()));
}

void UpgradeButton::ShowCost(int cost) const {
    ShowIfPresent(UpgradeCost, Figure::Whole(cost));
}

// Cards that are paid for in some other way pass `free` as true, so that UpgradeManager does not
// charge for the level as well.
void UpgradeButton::Buy(bool free, bool inBonusStage) {
    AudioManager::Instance()->PlaySound("LevelUp", true);
    UpgradeManager::Instance()->Upgrade(*UpgradeData(), free, inBonusStage);
}

void UpgradeButton::SetLook(bool active) {
    button->interactable = active;
    const Sprite& sprite = active ? activateSprite : deactivateSprite;
    // An unset sprite leaves the image alone, so a card without sprites needs no buttonImage.
    if (sprite && buttonImage->sprite != sprite) {
        buttonImage->sprite = sprite;
    }
    for (std::size_t i = 0; i < images.size(); ++i) {
        // An inactive card needs an alpha for each image, and at() throws when the list is
        // shorter. An active card reads none of them.
        images[i]->color.a = active ? 1 : imageAlphas.at(i);
    }
}
