/*
 * Opens the bonus offer during play: while `showBonus` is set and a manager exists, frame time
 * adds up until it passes the current entry's standby time, and then OpenDailyStage is called.
 */
#include "economy/bonus/BonusStageTimer.h"

#include "economy/bonus/BonusStageManager.h"
#include "engine/core/Time.h"
#include "template/events/Events.h"
#include "template/flow/SceneController.h"
#include "ui/sorting/SortingElement.h"

using namespace engine;

float BonusStageTimer::NeededTime() {
    return static_cast<float>(BonusStageManager::Instance()->CurrentBonusStageData().standbyTime);
}

void BonusStageTimer::CheckTimer() {
    showBonus = !SceneController::Instance()->isBonusStage;
}

void BonusStageTimer::StartTimer() {
    StartCounter();
    sortingElement->SetElementClosed();
}

void BonusStageTimer::OnCreate() {
    Singleton::OnCreate();
    sortingElement = GetComponent<::SortingElement>();
    // Heard even while another panel has this object hidden.
    On<GameLoadFinished>().AddListener({this, &BonusStageTimer::CheckTimer});
}

void BonusStageTimer::OnUpdate() {
    if (!showBonus || !BonusStageManager::Instance()) {
        return;
    }
    // The frame that crosses the limit only adds its time; the offer opens on a later one.
    if (timer <= NeededTime()) {
        timer += Time::Delta();
        return;
    }
    StopCounter();
    // Reset so that the next wait starts from zero.
    timer = 0;
    BonusStageManager::Instance()->OpenDailyStage();
}
