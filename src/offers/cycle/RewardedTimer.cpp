/*
 * Counts play time towards the next timed offer and opens its card. While showRewarded is set,
 * each update either adds the frame's time or, once past the entry's time, opens the card, moves
 * the saved order on and counts from 0 again. Opening clears showRewarded, so counting waits until
 * the card is closed.
 */
#include "offers/cycle/RewardedTimer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "offers/cycle/RewardedController.h"
#include "template/events/Events.h"
#include "template/flow/SceneController.h"
#include "template/save/SaveManager.h"
#include "ui/sorting/SortingElement.h"

using namespace engine;

void RewardedTimer::OnCreate() {
    Singleton::OnCreate();
    sortingElement = GetComponent<SortingElement>();
    On<BeforeLoadAScene>().Add({this, &RewardedTimer::StartRewarded});
}

void RewardedTimer::OnStart() {
    On<GameLoadFinished>().Add({this, &RewardedTimer::Check});
}

void RewardedTimer::OnUpdate() {
    if (!showRewarded) {
        return;
    }
    const SortInfo* entry = RewardedController::Instance()->CurrentRewardedInfo();
    if (entry == nullptr) {
        Log::Error("The order of offers is empty.");
        // Stops the clock, so the error is not logged again on every frame.
        showRewarded = false;
    } else if (timer > entry->time) {
        OpenCard(entry->type);
        SaveManager::Instance()->IncreaseRewardedIndex();
        timer = 0;
    } else {
        timer += Time::Delta();
    }
}

void RewardedTimer::OpenCard(RewardedType type) {
    RewardedController& controller = *RewardedController::Instance();
    const auto served = controller.RewardedInfos.find(type);
    if (served == controller.RewardedInfos.end() || !served->second) {
        Log::Error("No card serves offer kind {}; it is skipped.", static_cast<int>(type));
        // showRewarded stays true, so OnUpdate moves the order on and counts a full wait for the
        // next entry.
        return;
    }
    controller.OpenRewarded(*served->second);
    showRewarded = false;
}

void RewardedTimer::StartRewarded() {
    showRewarded = true;
    sortingElement->SetElementClosed();
}

void RewardedTimer::Check() {
    if (SceneController::Instance()->isBonusStage) {
        timer = 0;
    }
}
