/*
 * Counts finished advertisements towards a set and grants the set once the count reaches the
 * requirement. WatchVideo passes Claim to the ad manager as its callback; each claim raises the
 * count, redraws the text and runs Check. With 2 of 3 watched, the next claim makes 3 and unlocks
 * the set.
 */
#include "playfield/looks/AdBallSetButtonManager.h"

#include <fmt/core.h>

#include "engine/canvas/Text.h"
#include "engine/math/Math.h"
#include "offers/ads/AdManager.h"

void AdBallSetButtonManager::WatchVideo() {
    AdManager::Instance()->ShowRewarded({this, &AdBallSetButtonManager::Claim});
}

void AdBallSetButtonManager::Claim() {
    // Stops at the largest int instead of wrapping to a negative count, which would fall below the
    // requirement again.
    numberOfAdsWatched = engine::SaturatingAdd(numberOfAdsWatched, 1);
    SetProgressText();
    Check();
}

void AdBallSetButtonManager::Check() {
    if (numberOfAdsWatched >= requiredNumberOfAd) {
        Unlock_Button();
    }
}

void AdBallSetButtonManager::Unlock_Button() {
    // Claims can go on after the requirement is met, so an owned set is passed over here.
    if (!UnLock() && CanAfford()) {
        Pay();
        Grant();
    }
}

void AdBallSetButtonManager::SetSaveData(int newRequiredNumberOfAd, int newNumberOfAdsWatched) {
    requiredNumberOfAd = newRequiredNumberOfAd;
    numberOfAdsWatched = newNumberOfAdsWatched;
    SetProgressText();
}

void AdBallSetButtonManager::SetProgressText() const {
    progressText->SetText(fmt::format("{}/{}", numberOfAdsWatched, requiredNumberOfAd));
}

void AdBallSetButtonManager::OnStart() {
    BallSetButtonManager::OnStart();
    SetProgressText();
}
