// Owns the panel that stands next to the banner and offers to remove it.
#pragma once

#include "template/Singleton.h"

class BannerNoAdsButtonManager : public Tolva::Singleton<BannerNoAdsButtonManager> {
public:
    float delay = 5;
    engine::Ref<engine::SceneObject> panel;

    void EnablePanel(bool enable);
    // Hides the panel, and brings it back after the delay unless the player is rid of advertisements.
    void CheckNoAds();

    void OnEnable() override { EnablePanel(false); }
};
