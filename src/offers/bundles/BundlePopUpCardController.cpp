/*
 * Shows and closes a card, reports each step, and passes a claim on through ClaimEvent without
 * granting anything itself. Closing goes through the manager, which restores the sound and the
 * bundle clock.
 */
#include "offers/bundles/BundlePopUpCardController.h"

#include <fmt/core.h>

#include "engine/core/EnumNames.h"
#include "offers/bundles/Bundle.h"
#include "offers/bundles/BundlePopUpManager.h"
#include "template/AnalyticsManager.h"
#include "template/BehaviourExtentions.h"

using namespace engine;

void BundlePopUpCardController::ActivateCard() {
    Report("Shown");
    EnableNoThanksButton(enableCloseButtonDelay, true);
    cardObject->SetActive(true);
}

void BundlePopUpCardController::DeactivateCard() {
    Report("Denied");
    BundlePopUpManager::Instance()->BundlePopUpClosed();
    cardObject->SetActive(false);
}

void BundlePopUpCardController::Claim() {
    // A card without a bundle has nothing to check here, so its claim goes through.
    if (!bundle || bundle->CanPurchase()) {
        Report("Claimed");
        ClaimEvent();
    }
}

void BundlePopUpCardController::EnableNoThanksButton(float delay, bool enable) {
    // The control is hidden at once and set to the wanted state after the delay, so the default
    // card cannot be closed for 2 seconds.
    closeButton->SetActive(false);
    InvokeAction(*this, {this, [this, enable] { closeButton->SetActive(enable); }}, delay);
}

void BundlePopUpCardController::Report(std::string_view action) const {
    // Gives names such as BundleOffers:SuperPack:Shown, so renaming an enum value changes the
    // reported event.
    AnalyticsManager::Instance()->Event(fmt::format("BundleOffers:{}:{}", EnumName(type), action));
}
