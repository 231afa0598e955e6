// Whether a bonus stage is on offer, and which one. In a bonus scene it offers nothing, and only tells which entry of
// the order was claimed.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/bonus/BonusStageData.h"
#include "engine/math/Math.h"
#include "engine/system/DateTime.h"
#include "template/Singleton.h"

class BonusStageButtonAnimationController;
class BonusStageButtonManager;
class DailyStagePopUpManager;

struct BonusStagePopUpInfo {
    BonusStageType type{};
    engine::Ref<DailyStagePopUpManager> popUpManager;
};

class BonusStageManager : public Tolva::Singleton<BonusStageManager> {
public:
    // These three are needed only where `canShowPopUp` is set.
    engine::Ref<BonusStageButtonManager> buttonManager;
    std::vector<BonusStagePopUpInfo> popUpManagers;
    engine::Ref<BonusStageButtonAnimationController> bonusStageButtonAnimationController;
    // Outlives the scene.
    const BonusStageData* bonusStageInfos = nullptr;
    // Seconds in the scene before the offer opens: on the very first launch, and on any later load.
    float initialDelay = 300;
    float normalDelay = 120;
    bool canShowPopUp = true;

    engine::DateTime bonusStageCollectedDate;
    bool canBonusUseable = true;
    // The number of claims so far.
    int bonusStageIndex = 0;

    engine::Signal<> BonusStageOpened;
    engine::Signal<> BonusStageClosed;

    // The entry that is offered next.
    const BonusStageInfo& CurrentBonusStageData() const { return EntryAfter(bonusStageIndex); }
    int CurrentBonusStageIndex() const { return PlaceInOrder(bonusStageIndex); }
    // The entry of the latest claim, which has already moved the order on. The first entry when there was none.
    const BonusStageInfo& ClaimedBonusStageData() const { return EntryAfter(std::max(bonusStageIndex, 1) - 1); }
    // Only the first claim ever is free.
    bool CanGoWithAd() const { return bonusStageIndex > 0; }
    // The current entry's scene, without blanks.
    std::string BonusLevelName() const;

    // These two schedule the opening, if the offer is usable.
    void OpenDailyInitially();
    void OpenDailyNormally();
    // Opens at once, usable or not.
    void OpenDailyStage();
    void CloseDailyStage();
    void IncreaseBonusStageIndex() { bonusStageIndex = engine::SaturatingAdd(bonusStageIndex, 1); }
    // Keeps a loaded offer closed until the standby time has passed since its claim.
    void CalculateRemainingTime(int claims, engine::DateTime lastCollectDate);
    void SetDailyCollectedDate(engine::DateTime date) { bonusStageCollectedDate = date; }

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    int PlaceInOrder(int claims) const;
    const BonusStageInfo& EntryAfter(int claims) const;
    void Schedule(bool firstLaunch);

    std::map<BonusStageType, engine::Ref<DailyStagePopUpManager>> _bonusStagePopUpMap;
    bool _started = false;
    bool shouldOpen = false;
    bool initial = false;
};
