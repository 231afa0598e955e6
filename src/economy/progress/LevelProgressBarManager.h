// Shows the way to the next stage, and hides the bar once it is full.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Slider;
}
class LevelProgressManager;

class LevelProgressBarManager : public engine::Component {
public:
    engine::Ref<LevelProgressManager> levelProgressManager;
    engine::Ref<engine::Slider> progressSlider;

    void SetSlider();
    void SetSliderValue(float targetValue) const;
    void EnableProgressBar(bool enable) const;

    void OnEnable() override;
};
