/*
 * Records the press in the analytics and the save, then opens a store link built from the app's
 * own identifier.
 */
#include "ui/rating/RateUsPanel.h"

#include "engine/core/Log.h"
#include "engine/system/System.h"
#include "template/AnalyticsManager.h"
#include "template/save/SaveManager.h"

using namespace engine;

void RateUsPanel::RATING_Rate() const {
    const std::string link = "market://details?id=" + System::Identifier();
    AnalyticsManager::Instance()->Event("UI:RateUs:Rated");
    // Set on the press, whether or not a rating follows.
    SaveManager::Instance()->gameSave.apprated = true;
    Log::Info("VortanSdkBase.RATING_Rate uri: {}", link);
    System::OpenLink(link);
}
