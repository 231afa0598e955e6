/*
 * Polls the network every frame and adds up the outage in `timepassed`.
 */
#include "ui/notices/InternetWarning.h"

#include "engine/core/Time.h"
#include "engine/system/System.h"

using namespace engine;

void InternetWarning::ShowWarning() const {
    // Acting only on a change keeps the time scale from being rewritten every frame.
    if (WarningObj && !WarningObj->IsActiveSelf()) {
        Time::SetScale(0);
        WarningObj->SetActive(true);
    }
}

void InternetWarning::HideWarning() const {
    if (WarningObj && WarningObj->IsActiveSelf()) {
        Time::SetScale(1);
        WarningObj->SetActive(false);
    }
}

void InternetWarning::CheckStatus() {
    if (System::IsNetworkReachable()) {
        HideWarning();
        // Outages do not add up: one reachable frame starts the count afresh.
        timepassed = 0;
    } else if (timepassed > delay) {
        ShowWarning();
    } else {
        timepassed += Time::Delta();
    }
}
