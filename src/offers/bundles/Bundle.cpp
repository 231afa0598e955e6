/*
 * Grants a list of items as one purchase and keeps the buy buttons in step with the save. A claim
 * raises a global event, so other bundles that share an item refresh too.
 */
#include "offers/bundles/Bundle.h"

#include "engine/canvas/Button.h"
#include "offers/bundles/BundleItems.h"
#include "template/events/Events.h"
#include "template/save/SaveManager.h"

using namespace engine;

void Bundle::OnEnable() {
    Listen(On<BundlePurchased>(), &Bundle::RefreshButtons);
    RefreshButtons();
}

bool Bundle::CanPurchase() const {
    if (!checkContent) {
        return !SaveManager::Instance()->IsBundlePurchased(bundleName);
    }
    // Only missing one-time items count. Cash with an unowned no-ads item is on offer until no-ads
    // is owned, while cash alone, or an empty list, is not on offer at all.
    return std::ranges::any_of(bundleItems,
                               [](const auto& item) { return !item->canPurchaseAgain && !item->HaveIt(); });
}

void Bundle::Claim() {
    // The name is saved before the buttons refresh, since CanPurchase may read it.
    SaveManager::Instance()->BundlePurchased(bundleName);
    Claimed();
    for (const Ref<BundleItem>& item : bundleItems) {
        item->Claim();
    }
    RefreshButtons();
    Raise<BundlePurchased>();
}

void Bundle::RefreshButtons() {
    const bool available = CanPurchase();
    for (const Ref<Button>& button : buttons) {
        button->interactable = available;
    }
}
