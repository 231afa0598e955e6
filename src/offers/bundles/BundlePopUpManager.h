// Knows which card shows each bundle, and keeps the sound and the bundle clock in step with whether one is open.
#pragma once

#include <map>
#include <vector>

#include "offers/bundles/BundlePopUpSortInfo.h"
#include "template/Singleton.h"

class BundlePopUpCardController;

struct BundlePopUpInfo {
    BundlePopUpType popUpType{};
    engine::Ref<BundlePopUpCardController> card;
};

class BundlePopUpManager : public Tolva::Singleton<BundlePopUpManager> {
public:
    // The first card listed for a bundle serves it.
    std::vector<BundlePopUpInfo> bundlePopUpInfos;
    const BundlePopUpSortInfo* sortInfo = nullptr;
    std::map<BundlePopUpType, engine::Ref<BundlePopUpCardController>> BundlePopUpInfos;
    bool muteWhenRewardedOpen = true;

    int Index() const;
    // Null when the order is empty, and the time is then 0.
    const BundlePopUpSpawnInfo* CurrentInfo() const;
    int StandbyTime() const;

    void OpenBundlePopUp(BundlePopUpCardController& card);
    void BundlePopUpClosed();
    void Mute(bool mute) const;

    void OnStart() override;
};
