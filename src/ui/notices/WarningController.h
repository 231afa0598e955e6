// Shows a hint to a player who has not tapped for a while. It stands still, deaf to taps, while a panel or an offer is
// open or the auto-click is tapping.
#pragma once

#include "template/Singleton.h"

class RewardedController;

class WarningController : public Tolva::Singleton<WarningController> {
public:
    // None in a scene without offers.
    engine::Ref<RewardedController> rewardedController;
    engine::Ref<engine::SceneObject> warnUI;
    float warnTime = 15;
    float timer = 0;
    bool warn = false;

    // Hides the hint and counts from the beginning.
    void CloseWarning();

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    bool IsPaused() const;
};
