/*
 * Passes LoginController's result on at start, so the income must have been worked out by then,
 * and puts the current time into the save whenever a write begins.
 */
#include "economy/offline/OfflineIncomeManager.h"

#include "economy/offline/LoginController.h"
#include "template/events/Events.h"
#include "template/save/SaveManager.h"

using namespace engine;

int OfflineIncomeManager::AmountOfflineIncome() const {
    return LoginController::Instance()->offlineIncome;
}

void OfflineIncomeManager::CheckIncome() const {
    const Ref<LoginController> login = LoginController::Instance();
    if (login && login->newLogin) {
        Raise<OfflineIncome>(AmountOfflineIncome());
        // Cleared after the announcement, so a second check finds nothing to announce.
        login->newLogin = false;
    }
}

void OfflineIncomeManager::SaveLastLogin() {
    SaveManager::Instance()->SetLastLogin(DateTime::Now());
}

void OfflineIncomeManager::OnEnable() {
    Listen(On<GameSaveWriteStarted>(), &OfflineIncomeManager::SaveLastLogin);
}
