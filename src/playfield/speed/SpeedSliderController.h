// The speed bar. It follows the speed softly, and shows a sign near the top.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Slider;
}

class SpeedSliderController : public engine::Component {
public:
    engine::Ref<engine::Slider> speedSlider;
    engine::Ref<engine::SceneObject> maxTextObject;
    // The values at which the sign shows: x is the upper bound, y the lower.
    engine::Vector2 maxRange{1, 0.95f};
    float changeSpeed = 10;
    float targetPercent = 0;

    float CurrentPercent() const;
    void ChangeTargetPercent(float percent) { targetPercent = percent; }
    void ChangeSliderValue(float value) const;
    void EnableMaxText(bool enable) const { maxTextObject->SetActive(enable); }

    void OnStart() override;
    void OnUpdate() override;
};
