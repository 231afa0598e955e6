// The bundle clock. The saved order moves on when a card opens; it waits on a bundle that can no longer be claimed.
#pragma once

#include <vector>

#include "offers/bundles/BundlePopUpType.h"
#include "playfield/looks/BallSetData.h"
#include "template/Singleton.h"

class BundlePopUpManager;
class SortingElement;

struct BallSetBundleInfo {
    BundlePopUpType type{};
    BallSetData data;
};

class BundlePopUpTimer : public Tolva::Singleton<BundlePopUpTimer> {
public:
    std::vector<BallSetBundleInfo> bundleBallSetBundleInfos;
    float timer = 0;
    bool showBundle = true;

    void StartTimer();
    void StopTimer();
    // Decides for a card that has no bundle of its own.
    bool CanOffer(BundlePopUpType type) const;

    void OnCreate() override;
    void OnUpdate() override;

private:
    void OfferCurrent(BundlePopUpManager& manager);

    engine::Ref<SortingElement> _sortingElement;
};
