// What remote configuration may rewrite, as assets/data/remote.json ships it. It lives in Shared<RemoteAssets>(), so a
// rewritten value lasts from scene to scene until the game ends.
#pragma once

#include <vector>

#include "economy/bonus/BonusStageData.h"
#include "offers/bundles/BundlePopUpSortInfo.h"
#include "offers/bundles/ShopItemOrderController.h"
#include "offers/cycle/RewardedSortInfo.h"
#include "offers/remote/BonusLevelOption.h"
#include "playfield/view/GroundColorInfo.h"
#include "ui/rating/RateUsWaitInfo.h"

struct RemoteAssets {
    RemoteAssets();

    float interstitialSeconds = 0;
    GroundColorInfo groundColors;
    RewardedSortInfo offerOrder;
    BundlePopUpSortInfo bundleOrder;
    ShopItemOrderData shopOrder;
    RateUsWaitInfo rateUsWait;
    std::vector<BonusLevelOption> bonusOptions;
    BonusStageData bonusStages;
};
