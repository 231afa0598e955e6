/*
 * Runs one set's buttons in the shop: it checks the money, pays, records the set in the save and
 * shows the result. Ownership is not stored here but read from the save each time. Changes of
 * money refresh the two buy buttons, except for claimOnly sets, which ignore money throughout.
 * Selecting is a separate path that goes to BallsVisualManager and leaves this button's own marks
 * alone.
 */
#include "playfield/looks/BallSetButtonManager.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "playfield/looks/BallsVisualManager.h"
#include "template/AnalyticsManager.h"
#include "template/events/Events.h"
#include "template/save/SaveManager.h"

using namespace engine;

namespace {

// Picks the largest unit that the price reaches and puts its letter after the number: 5000 gives
// "5K" and 5000000 gives "5M".
std::string ShortPrice(float price) {
    const auto in = [price](float unit, char letter) { return std::to_string(SaturateToInt(price / unit)) + letter; };
    if (price >= 1e9f) {
        return in(1e9f, 'B');
    }
    if (price > 1e6f) {
        return in(1e6f, 'M');
    }
    return price > 1e3f ? in(1e3f, 'K') : "";
}

}  // namespace

bool BallSetButtonManager::UnLock() const {
    return SaveManager::Instance()->IsBallVisualAchieved(ballSetData.id);
}

void BallSetButtonManager::Unlock_Button() {
    // An owned set stops here, so a second press neither pays nor reports again.
    if (UnLock() || !(claimOnly || CanAfford())) {
        return;
    }
    Report("Buy");
    if (!claimOnly) {
        // Pay returns no result, so the CanAfford check above is what keeps a set from being
        // granted without the money.
        Pay();
    }
    Grant();
}

void BallSetButtonManager::CheckPrice() const {
    SetBuyable(CanAfford());
}

void BallSetButtonManager::SelectThisSet() const {
    BallsVisualManager::Instance()->ChangeVisual(ballSetData.id);
    Report("Select");
    Log::Info("select");
}

void BallSetButtonManager::SetSelectButton(bool select) const {
    // The worn set cannot be selected again, so its control is switched off while it carries the
    // marks.
    selectButton->interactable = !select;
    SetSelectText(select ? std::string_view("SELECTED") : _initSelectText);
    selectText->color.a = select ? 0.7f : 1;
    selectedBackground->SetEnabled(select);
    selectedCheck->SetEnabled(select);
    if (selectedSprite && nonSelectedSprite) {
        selectButtonImage->sprite = select ? selectedSprite : nonSelectedSprite;
    }
}

void BallSetButtonManager::SetSelectText(std::string_view text) const {
    selectText->SetText(text);
}

void BallSetButtonManager::ChangeCostText(int newPrice) const {
    if (costText) {
        costText->SetText(ShortPrice(static_cast<float>(newPrice)));
    }
}

void BallSetButtonManager::SetLockVisual() const {
    UnlockVisual(UnLock());
    LockVisual(!UnLock());
}

// Goes by the argument alone and not by the save. Unlike SetLockVisual, it can hide both objects:
// false leaves neither the locked nor the unlocked one showing.
void BallSetButtonManager::SetUnlockable(bool unlockable) const {
    SetBuyable(unlockable);
    LockVisual(unlockable);
    UnlockVisual(false);
}

void BallSetButtonManager::OnCreate() {
    // Must be read before SetSelectButton first writes to the label, or "SELECTED" could be kept
    // as the text of a set that is not selected.
    _initSelectText = selectText->GetText();
}

void BallSetButtonManager::OnEnable() {
    if (!claimOnly) {
        Listen(On<MoneyChanged>(), &BallSetButtonManager::CheckPrice);
        // The listener only hears of later changes, so the present balance is checked once by
        // hand.
        CheckPrice();
    }
    SetLockVisual();
}

void BallSetButtonManager::OnStart() {
    // For a claimOnly set this is what switches the buy buttons on, since OnEnable leaves them
    // alone.
    SetBuyable(claimOnly || CanAfford());
    SetLockVisual();
    if (!claimOnly) {
        ChangeCostText(price);
    }
}

bool BallSetButtonManager::CanAfford() const {
    return SaveManager::Instance()->GetMoney() >= static_cast<float>(price);
}

void BallSetButtonManager::Pay() const {
    SaveManager::Instance()->SpendMoney(static_cast<float>(price));
}

void BallSetButtonManager::Grant() const {
    // Saved first, because SetLockVisual asks the save whether the set is owned.
    SaveManager::Instance()->AddNewBallVisual(ballSetData.id);
    SetLockVisual();
}

void BallSetButtonManager::SetBuyable(bool buyable) const {
    bigButton->interactable = buyable;
    smallButton->interactable = buyable;
}

void BallSetButtonManager::Report(std::string_view control) const {
    AnalyticsManager::Instance()->Event(fmt::format("UI:Balls:Shop:{}:{}:Clicked", ballSetData.packName, control));
}
