/*
 * Switches the banner's panel, and lets the save's no-ads flag decide whether a hidden panel is
 * scheduled to return.
 */
#include "offers/ads/BannerNoAdsButtonManager.h"

#include "template/BehaviourExtentions.h"
#include "template/save/SaveManager.h"

void BannerNoAdsButtonManager::EnablePanel(bool enable) {
    panel->SetActive(enable);
}

void BannerNoAdsButtonManager::CheckNoAds() {
    EnablePanel(false);
    if (!SaveManager::Instance()->gameSave.noads) {
        InvokeAction(*this, {this, [this] { EnablePanel(true); }}, delay);
    }
}
