/*
 * Looks up the next bundle from the saved index and the configured order, and brackets the time
 * that a card is open: opening mutes the sound and stops the clock, and closing undoes both.
 */
#include "offers/bundles/BundlePopUpManager.h"

#include "offers/OfferOrder.h"
#include "offers/bundles/BundlePopUpCardController.h"
#include "offers/bundles/BundlePopUpTimer.h"
#include "template/audio/AudioManager.h"
#include "template/save/SaveManager.h"

void BundlePopUpManager::OnStart() {
    for (const BundlePopUpInfo& info : bundlePopUpInfos) {
        // Emplace leaves an existing key alone, which is what lets the first card win.
        BundlePopUpInfos.emplace(info.popUpType, info.card);
    }
}

int BundlePopUpManager::Index() const {
    return SaveManager::Instance()->GetBundlePopUpIndex();
}

const BundlePopUpSpawnInfo* BundlePopUpManager::CurrentInfo() const {
    return EntryInOrder(sortInfo->sort, Index());
}

int BundlePopUpManager::StandbyTime() const {
    const BundlePopUpSpawnInfo* entry = CurrentInfo();
    return entry != nullptr ? entry->openTime : 0;
}

void BundlePopUpManager::OpenBundlePopUp(BundlePopUpCardController& card) {
    Mute(true);
    BundlePopUpTimer::Instance()->StopTimer();
    card.ActivateCard();
}

void BundlePopUpManager::BundlePopUpClosed() {
    Mute(false);
    BundlePopUpTimer::Instance()->StartTimer();
}

void BundlePopUpManager::Mute(bool mute) const {
    // The setting should not change while a card is open, because the same test guards both muting
    // and unmuting.
    if (muteWhenRewardedOpen) {
        AudioManager::Instance()->SetAdditionalMute(mute);
    }
}
