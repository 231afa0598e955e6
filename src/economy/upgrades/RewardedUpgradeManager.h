// The clock of a card's free offer: usable after a first wait in the scene, and again a while after each use.
#pragma once

#include "engine/core/Component.h"

class TicketIcon;

class RewardedUpgradeManager : public engine::Component {
public:
    // Both optional.
    engine::Ref<TicketIcon> ticketIcon;
    engine::Ref<engine::SceneObject> freeButton;
    int initialTimeInSec = 60;
    int rewardedTime = 15;

    // Whoever uses the offer clears this, which starts the next wait.
    bool isRewardedUseable = false;
    bool isFreeButtonEnabled = false;
    engine::Signal<> RewardedUsable;

    // Shows or hides the free button.
    void EnableIt(bool enable);
    void StartCounter();

    void OnEnable() override;
    void OnFixedUpdate() override;

private:
    void EndFirstWait();
    void BecomeUsable();

    bool _initialTimePassed = false;
    float timer = 0;
};
