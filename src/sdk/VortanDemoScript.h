// Four plain buttons for trying out the mediation set-up. The answers only go to the log.
#pragma once

#include "engine/core/Component.h"

class VortanDemoScript : public engine::Component {
public:
    void OnUpdate() override;

private:
    void ShowRewarded();
    void ShowInterstitial();
    void OnShown();
    void OnUnavailable(const std::string& reason);
};
