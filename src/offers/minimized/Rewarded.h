// An offer button whose being on screen outlasts a restart.
#pragma once

#include "engine/core/Component.h"

class Rewarded : public engine::Component {
public:
    bool rewardedActive = false;

    virtual void ActivateRewardedFromSave(bool activate, float time) = 0;
};
