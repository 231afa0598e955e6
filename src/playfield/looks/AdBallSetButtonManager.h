// A set that is unlocked by watching advertisements to their end. Tickets do not count, and its price should be 0.
#pragma once

#include "playfield/looks/BallSetButtonManager.h"

class AdBallSetButtonManager : public BallSetButtonManager {
public:
    int requiredNumberOfAd = 3;
    int numberOfAdsWatched = 0;
    engine::Ref<engine::Text> progressText;

    void WatchVideo();
    // Counts one advertisement.
    void Claim() override;
    // Unlocks the set if enough have been watched.
    void Check();
    void Unlock_Button() override;
    void SetSaveData(int newRequiredNumberOfAd, int newNumberOfAdsWatched);
    void SetProgressText() const;

    void OnStart() override;
};
