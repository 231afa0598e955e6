// The minimised button of the one-more-ball offer. It takes the extra-ball button's place for as long as it shows.
#pragma once

#include "offers/minimized/MinimizedRewardedManager.h"

class ExtraBallRewardedButtonManager;

class OneMoreNewBallRewardedManager : public MinimizedRewardedManager {
public:
    engine::Ref<ExtraBallRewardedButtonManager> rewardedToClose;
    engine::Signal<> ActivateFromSave;

    void ActivateRewardedFromSave(bool activate, float time) override;
    void EnableMinimizedObject(bool enable) override;
    // Hide the extra-ball button, and bring it back in the phase that it was in. Either may be repeated.
    void CloseTarget();
    void OpenTarget();

private:
    bool _closeAfterDisable = false;
};
