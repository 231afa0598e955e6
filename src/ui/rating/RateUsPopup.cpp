/*
 * Adds up play time in the save's `rateustime` and opens the prompt once that exceeds the wait.
 * Asking sets `used` and `apprated`, and a later update that finds either of them set destroys the
 * object.
 */
#include "ui/rating/RateUsPopup.h"

#include "engine/core/Time.h"
#include "template/AnalyticsManager.h"
#include "template/GameManager.h"
#include "template/save/SaveManager.h"
#include "ui/rating/RateUsWaitInfo.h"
#include "ui/sorting/SortingElement.h"

using namespace engine;

void RateUsPopup::ShowRateUsPopup() {
    GameSaveCurrent& save = SaveManager::Instance()->gameSave;
    if (save.apprated || used) {
        return;
    }
    AnalyticsManager::Instance()->Event("UI:RateUs:Shown");
    sortingElement->SetElementOpened();
    used = true;
    // Set by the asking, not by a rating, so a player who closes the prompt is not asked again.
    save.apprated = true;
    save.rateustime = 0;
    RequestReview();
}

void RateUsPopup::OnUpdate() {
    if (!GameManager::Instance()->popUpShow) {
        return;
    }
    GameSaveCurrent& save = SaveManager::Instance()->gameSave;
    if (used || save.apprated) {
        Destroy(GetObject());
    }
    if (save.rateustime > (save.apprated ? waitInfo->deniedWait : waitInfo->firstTimeWait)) {
        ShowRateUsPopup();
    }
    save.rateustime += Time::Delta();
}
