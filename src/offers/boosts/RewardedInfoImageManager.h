// A ring that empties while a boost runs, and is full again when it has ended.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
}

class RewardedInfoImageManager : public engine::Component {
public:
    bool startCountDown = false;
    float countDownTime = 0;
    float timer = 0;
    engine::Ref<engine::Image> outline;

    // A countdown that is running keeps the time that has passed, as the boosts do.
    void StartCountDown(float time);
    void SetOutlineAmount(float amount);

    void OnUpdate() override;

protected:
    virtual void ShowTimeLeft();
};
