// A card that is paid for with patience: after each level it is locked for as many seconds as that level's price.
#pragma once

#include <string>
#include <string_view>

#include "economy/upgrades/UpgradeButton.h"

class UpgradeButtonWithTimer : public UpgradeButton {
public:
    engine::Ref<engine::Text> timerText;
    std::string upgradeableText = "UPGRADE";

    engine::Signal<> TimerStarted;
    engine::Signal<> TimerEnded;
    // The share of the wait that has passed.
    engine::Signal<float> TimerChanged;

    void SetupButton() override;
    void Upgrade() override;
    void StartTimer();
    void SetTimerText(std::string_view text) const;
    void ActivateTimerText(bool enable) const;

    void OnUpdate() override;

private:
    void EndWait();

    float timer = 0;
    float standbyTime = 0;
    bool startTimer = false;
    bool upgradeable = true;
};
