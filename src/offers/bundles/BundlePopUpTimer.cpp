/*
 * Counts play time until the current bundle is due, then opens its card, skips it or tries again
 * later. The manager supplies the entry and its waiting time, and opening a card calls back into
 * StopTimer. The count runs again when the card closes or a scene load begins.
 */
#include "offers/bundles/BundlePopUpTimer.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "offers/bundles/Bundle.h"
#include "offers/bundles/BundlePopUpCardController.h"
#include "offers/bundles/BundlePopUpManager.h"
#include "template/events/Events.h"
#include "template/save/SaveManager.h"
#include "ui/sorting/SortingElement.h"

using namespace engine;

void BundlePopUpTimer::OnCreate() {
    Singleton::OnCreate();
    // Fetched before the event is bound, since StartTimer uses it.
    _sortingElement = GetComponent<SortingElement>();
    On<BeforeLoadAScene>().Add({this, &BundlePopUpTimer::StartTimer});
}

void BundlePopUpTimer::OnUpdate() {
    const Ref<BundlePopUpManager> manager = BundlePopUpManager::Instance();
    if (!showBundle || !manager) {
        return;
    }
    if (manager->CurrentInfo() == nullptr) {
        Log::Error("The order of bundles is empty.");
        // Stopping the clock keeps the error from being logged on every frame.
        showBundle = false;
    } else if (timer >= static_cast<float>(manager->StandbyTime())) {
        OfferCurrent(*manager);
    } else {
        timer += Time::Delta();
    }
}

void BundlePopUpTimer::OfferCurrent(BundlePopUpManager& manager) {
    const BundlePopUpSpawnInfo entry = *manager.CurrentInfo();
    const auto served = manager.BundlePopUpInfos.find(entry.type);
    const Ref<BundlePopUpCardController> card = served != manager.BundlePopUpInfos.end() ? served->second : nullptr;
    if (!card) {
        Log::Error("No card serves bundle {}; it is skipped.", static_cast<int>(entry.type));
    } else if (card->bundle ? card->bundle->CanPurchase() : CanOffer(card->type)) {
        manager.OpenBundlePopUp(*card);
    } else {
        // Half of the wait is kept: with an openTime of 120 the count goes back to 60, and the
        // bundle is tried again 60 seconds later. Returning here leaves the saved index on the
        // same entry.
        timer = static_cast<float>(entry.openTime) / 2;
        return;
    }
    SaveManager::Instance()->IncreaseBundlePopUpIndex();
    timer = 0;
}

bool BundlePopUpTimer::CanOffer(BundlePopUpType type) const {
    // The test relies on the enum's order: a new ball set must be placed between SportPack and
    // ShinnyPack to be checked for ownership.
    const bool isBallSet = type >= BundlePopUpType::SportPack && type <= BundlePopUpType::ShinnyPack;
    if (!isBallSet) {
        return true;
    }
    const auto info = std::ranges::find(bundleBallSetBundleInfos, type, &BallSetBundleInfo::type);
    if (info == bundleBallSetBundleInfos.end()) {
        Log::Error("No ball set is listed for {}.", EnumName(type));
        // An unlisted set counts as not on offer, so the order waits on it.
        return false;
    }
    return !SaveManager::Instance()->IsBallVisualAchieved(info->data.id);
}

void BundlePopUpTimer::StartTimer() {
    // The count itself is not reset, so time gathered before a pause still counts.
    showBundle = true;
    _sortingElement->SetElementClosed();
}

void BundlePopUpTimer::StopTimer() {
    showBundle = false;
    _sortingElement->SetElementOpened();
}
