/*
 * Schedules, opens and closes the bonus offer. Schedule only raises `shouldOpen`; OnUpdate waits
 * for InitialTimer to pass the chosen delay and then calls OpenDailyStage. A claim arrives as
 * ButtonClicked, which closes the offer, stamps the date and advances the index, and
 * CalculateRemainingTime rebuilds that state from a save.
 */
#include "economy/bonus/BonusStageManager.h"

#include "economy/bonus/BonusStageButtonAnimationController.h"
#include "economy/bonus/BonusStageButtonManager.h"
#include "economy/bonus/BonusStageEvents.h"
#include "economy/bonus/DailyStagePopUpManager.h"
#include "template/AnalyticsManager.h"
#include "template/events/Events.h"
#include "ui/sorting/InitialTimer.h"

using namespace engine;

std::string BonusStageManager::BonusLevelName() const {
    return WithoutBlanks(CurrentBonusStageData().sceneName);
}

void BonusStageManager::OpenDailyInitially() {
    if (canShowPopUp && canBonusUseable) {
        Schedule(true);
    }
}

void BonusStageManager::OpenDailyNormally() {
    // Past the delay nothing is scheduled: with a delay of 120, a call at 130 seconds is ignored,
    // where OnUpdate would otherwise open the offer at once.
    if (canShowPopUp && canBonusUseable && InitialTimer::Instance()->timer <= normalDelay) {
        Schedule(false);
    }
}

void BonusStageManager::OpenDailyStage() {
    if (!canShowPopUp) {
        return;
    }
    AnalyticsManager::Instance()->Event("UI:BonusLevels:Shown:" + BonusLevelName());
    // Throws when no pop-up was registered for the stage's type; OnStart fills the map.
    _bonusStagePopUpMap.at(CurrentBonusStageData().type)->ActivatePanel();
    BonusStageOpened();
    bonusStageButtonAnimationController->SetPlaying(true);
    canBonusUseable = true;
}

void BonusStageManager::CloseDailyStage() {
    BonusStageClosed();
    // Loading a save can close the offer in a scene that shows none, where this reference may be
    // unset.
    if (bonusStageButtonAnimationController) {
        bonusStageButtonAnimationController->SetPlaying(false);
    }
    canBonusUseable = false;
    SetDailyCollectedDate(DateTime::Now());
}

void BonusStageManager::CalculateRemainingTime(int claims, DateTime lastCollectDate) {
    // Set first, because the standby time read below is that of the entry this index selects.
    bonusStageIndex = claims;
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(DateTime::Now() - lastCollectDate);
    if (elapsed.count() < CurrentBonusStageData().standbyTime) {
        CloseDailyStage();
        _started = false;
    } else {
        canBonusUseable = true;
        if (!_started) {
            OpenDailyNormally();
        }
    }
    // Closing stamped the present, which would make every load begin the wait again.
    SetDailyCollectedDate(lastCollectDate);
}

void BonusStageManager::OnEnable() {
    if (!canShowPopUp) {
        return;
    }
    Listen(On<FirstTime>(), &BonusStageManager::OpenDailyInitially);
    Listen(On<NotFirstTime>(), &BonusStageManager::OpenDailyNormally);
    Listen(buttonManager->ButtonClicked, &BonusStageManager::CloseDailyStage);
    Listen(buttonManager->ButtonClicked, &BonusStageManager::IncreaseBonusStageIndex);
}

void BonusStageManager::OnStart() {
    for (const BonusStagePopUpInfo& popUp : popUpManagers) {
        // With two pop-ups of the same type, the first one stays.
        _bonusStagePopUpMap.try_emplace(popUp.type, popUp.popUpManager);
    }
}

void BonusStageManager::OnUpdate() {
    if (canShowPopUp && shouldOpen && InitialTimer::Instance()->timer > (initial ? initialDelay : normalDelay)) {
        // Cleared so that one request opens the offer once, not on every frame.
        shouldOpen = false;
        OpenDailyStage();
    }
}

int BonusStageManager::PlaceInOrder(int claims) const {
    // With four entries, 5 claims wrap to entry 1, and a negative count gives 0.
    return std::max(claims, 0) % static_cast<int>(bonusStageInfos->bonusStageInfos.size());
}

const BonusStageInfo& BonusStageManager::EntryAfter(int claims) const {
    return bonusStageInfos->bonusStageInfos[PlaceInOrder(claims)];
}

void BonusStageManager::Schedule(bool firstLaunch) {
    shouldOpen = true;
    initial = firstLaunch;
    _started = true;
}
