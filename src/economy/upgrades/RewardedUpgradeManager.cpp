/*
 * Runs two kinds of wait: a first one set up when the load finishes, then one counted in fixed
 * steps after each use. Both end in BecomeUsable, whose signal makes the card redraw itself. While
 * isRewardedUseable is set, the second clock stands still.
 */
#include "economy/upgrades/RewardedUpgradeManager.h"

#include "economy/tickets/TicketIcon.h"
#include "engine/core/Time.h"
#include "template/BehaviourExtentions.h"
#include "template/events/Events.h"
#include "ui/sorting/InitialTimer.h"

using namespace engine;

void RewardedUpgradeManager::EnableIt(bool enable) {
    if (ticketIcon) {
        ticketIcon->CheckTicket();
    }
    isFreeButtonEnabled = enable;
    SetActiveIfPresent(freeButton, enable);
}

void RewardedUpgradeManager::StartCounter() {
    // Time already on InitialTimer counts towards the wait: with 60 required and 45 passed, 15
    // remain, and from 60 on the wait ends at once.
    const int wait = initialTimeInSec - SaturateToInt(InitialTimer::Instance()->timer);
    if (wait > 0) {
        InvokeAction(*this, {this, &RewardedUpgradeManager::EndFirstWait}, static_cast<float>(wait));
    } else {
        EndFirstWait();
    }
}

void RewardedUpgradeManager::OnEnable() {
    Listen(On<GameLoadFinished>(), &RewardedUpgradeManager::StartCounter);
}

void RewardedUpgradeManager::OnFixedUpdate() {
    if (!_initialTimePassed || isRewardedUseable) {
        return;
    }
    if (timer < static_cast<float>(rewardedTime)) {
        timer += Time::Delta();
    } else {
        BecomeUsable();
    }
}

void RewardedUpgradeManager::EndFirstWait() {
    _initialTimePassed = true;
    BecomeUsable();
}

void RewardedUpgradeManager::BecomeUsable() {
    // Reset here, so the next wait starts from 0 as soon as the flag is cleared.
    timer = 0;
    isRewardedUseable = true;
    RewardedUsable();
}
