// Retunes the game from the publisher's remote values, once, when its scene is created. The values come in groups. One
// that cannot be used, or that would break the game, fails its group with a line in the log and leaves the old value.
// Nothing here is saved. Create it after the singletons and before everything else.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "offers/remote/BonusLevelOption.h"
#include "playfield/view/GroundColorInfo.h"

struct BundlePopUpSortInfo;
struct RateUsWaitInfo;
struct RewardedSortInfo;
struct ShopItemOrderData;

class RemoteConfig : public engine::Component {
public:
    // The catalogues that remote numbers choose from.
    std::vector<GroundColor> colorList;
    std::vector<BonusLevelOption> BonusLevelOptions;
    std::vector<engine::ObjectTemplate> LevelShapeIndexes;

    // What is rewritten. Each outlives the scene, and may be null.
    GroundColorInfo* groundColors = nullptr;
    RewardedSortInfo* rewardedInfo = nullptr;
    BonusStageData* bonusStageData = nullptr;
    BundlePopUpSortInfo* bundleOfferInfo = nullptr;
    RateUsWaitInfo* rateUsWaitInfo = nullptr;
    ShopItemOrderData* shopOrderData = nullptr;

    void OnCreate() override;

private:
    void ReadGroundColors() const;
    void ReadRewardedOrder() const;
    void ReadBonusOrder() const;
    void ReadBundleOrder() const;
    void ReadShopOrder() const;
    void ReadShapeOrder() const;
    void ReadRateUsTiming() const;
    void PaintGround() const;
};
