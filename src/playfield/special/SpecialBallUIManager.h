// The special ball's offer button. It has timings of its own, and can be pressed only by a player who can pay.
#pragma once

#include "offers/balls/ExtraBallRewardedButtonManager.h"

class SpecialBallButtonManager;

class SpecialBallUIManager : public ExtraBallRewardedButtonManager {
public:
    engine::Ref<SpecialBallButtonManager> specialBallButtonManager;
    // True while it regenerates.
    bool countDownEnabled = false;

    float TargetRegenerationTime() const override;
    float TargetTimeToOpen() const override;
    // Brings the claim button up to date, and says whether the money suffices.
    bool CheckMoney();
    void CheckButtonActivity();

    void OnEnable() override;

private:
    void SetClaimable(bool claimable) override;
};
