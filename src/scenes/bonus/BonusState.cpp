/*
 * Sets up the bonus state that ordinary and bonus stages share: a cleaner that knows the index of
 * every bonus stage, and the manager with its delays and its save record.
 */
#include "economy/bonus/BonusStageManager.h"
#include "economy/bonus/BonusStageSaveControllers.h"
#include "economy/bonus/DailyStageSaveDataCleaner.h"
#include "economy/income/EarnedMoneyAmountCalculator.h"
#include "scenes/bonus/Bonus.h"
#include "scenes/bonus/BonusContent.h"
#include "scenes/offers/RemoteAssets.h"
#include "scenes/stage/StageContext.h"

using namespace engine;

BonusStageManager& BuildBonusState(const StageContext& stage) {
    auto& cleaner = stage.AddManager<DailyStageSaveDataCleaner>("BonusDataCleaner");
    cleaner.earnedMoneyAmountCalculator = FindFirst<EarnedMoneyAmountCalculator>();
    for (int number = 0; number < kBonusStageCount; ++number) {
        cleaner.bonusStageIndexes.push_back(kStageCount + number);
    }

    auto& manager = stage.AddManager<BonusStageManager>("BonusStageManager");
    // A pointer and not a copy, so the manager reads whatever RemoteAssets holds at that moment.
    manager.bonusStageInfos = &Shared<RemoteAssets>().bonusStages;
    // Nobody is offered a bonus stage while playing one.
    manager.canShowPopUp = !stage.IsBonus();
    manager.initialDelay = Shared<BonusContent>().firstOfferSeconds;
    manager.normalDelay = Shared<BonusContent>().laterOfferSeconds;

    auto& record = manager.GetObject().AddComponent<BonusStageSaveController>();
    record.bonusStageManager = manager;
    record.savedata.guid = "bonus-offer";
    return manager;
}
