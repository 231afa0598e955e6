// Knows which card serves each kind of offer, and keeps the sound, the other panels and the offer clock in step with
// whether one is open.
#pragma once

#include <map>
#include <vector>

#include "offers/cycle/RewardedSortInfo.h"
#include "template/Singleton.h"

class RewardedCardManager;
class SortingElement;

struct RewardedInfo {
    RewardedType type{};
    engine::Ref<RewardedCardManager> rewarded;
};

class RewardedController : public Tolva::Singleton<RewardedController> {
public:
    // The first card listed for a kind serves it.
    std::vector<RewardedInfo> rewardedInfo;
    const RewardedSortInfo* sortInfo = nullptr;
    // Also true while another pop-up has paused the clock.
    bool isAnyRewardedOpen = false;
    engine::Signal<> AnyRewardedOpened;
    std::map<RewardedType, engine::Ref<RewardedCardManager>> RewardedInfos;
    bool muteWhenRewardedOpen = true;

    SortingElement& GetSortingElement() const;
    // Null when the order is empty.
    const SortInfo* CurrentRewardedInfo() const;

    void OpenRewarded(RewardedCardManager& card);
    void SetShowRewarded(bool enable);
    void StartShowing() { SetShowRewarded(true); }
    void Mute(bool mute) const;
    // Pause and resume the clock around a pop-up that is not a card. It keeps the time that it has counted.
    void RewardedOpened();
    void RewardedClosed() { SetShowRewarded(true); }

    void OnEnable() override;
    void OnStart() override;
};
