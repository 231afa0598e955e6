/*
 * Switches the game between play and an open offer. RewardedTimer asks for the current entry and
 * calls OpenRewarded; the card's DisableCard later calls SetShowRewarded(true), which restores the
 * sound, closes the sorting element and lets the clock run. The end of the tutorial starts the
 * clock the same way.
 */
#include "offers/cycle/RewardedController.h"

#include "offers/OfferOrder.h"
#include "offers/cycle/RewardedCardManager.h"
#include "offers/cycle/RewardedTimer.h"
#include "template/GameManager.h"
#include "template/audio/AudioManager.h"
#include "template/events/Events.h"
#include "template/save/SaveManager.h"
#include "ui/sorting/SortingElement.h"

void RewardedController::OnEnable() {
    Listen(On<TutorialFinished>(), &RewardedController::StartShowing);
}

void RewardedController::OnStart() {
    for (const RewardedInfo& info : rewardedInfo) {
        // emplace leaves an existing key alone, which is what lets the first card listed win.
        RewardedInfos.emplace(info.type, info.rewarded);
    }
}

SortingElement& RewardedController::GetSortingElement() const {
    return RewardedTimer::Instance()->GetSortingElement();
}

const SortInfo* RewardedController::CurrentRewardedInfo() const {
    return EntryInOrder(sortInfo->sortInfos, SaveManager::Instance()->GetRewardedIndex());
}

// The clock is not stopped here: RewardedTimer::OpenCard clears showRewarded once this returns.
void RewardedController::OpenRewarded(RewardedCardManager& card) {
    Mute(true);
    GetSortingElement().SetElementOpened();
    isAnyRewardedOpen = true;
    AnyRewardedOpened();
    card.EnableCard();
}

void RewardedController::SetShowRewarded(bool enable) {
    Mute(!enable);
    if (enable) {
        GetSortingElement().SetElementClosed();
    } else {
        GetSortingElement().SetElementOpened();
        AnyRewardedOpened();
    }
    RewardedTimer::Instance()->showRewarded = enable;
    isAnyRewardedOpen = false;
}

void RewardedController::Mute(bool mute) const {
    if (muteWhenRewardedOpen) {
        AudioManager::Instance()->SetAdditionalMute(mute);
    }
}

void RewardedController::RewardedOpened() {
    // Only the pause depends on popUpShow; RewardedClosed restarts the clock without asking.
    if (!GameManager::Instance()->popUpShow) {
        return;
    }
    Mute(true);
    GetSortingElement().SetElementOpened();
    RewardedTimer::Instance()->showRewarded = false;
    isAnyRewardedOpen = true;
}
