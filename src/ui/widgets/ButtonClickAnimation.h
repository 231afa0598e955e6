// A pulse: the object scales away from its size at creation, and back.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"

class ButtonClickAnimation : public engine::Component {
public:
    float sizingFactor = 0.95f;
    float startTime = 0.08f;
    float endTime = 0.4f;
    engine::Ease startEasing = engine::Ease::InElastic;
    engine::Ease endEasing = engine::Ease::OutElastic;

    // Takes over from a pulse that is still running.
    void Animate();

    void OnCreate() override { initialScale = GetTransform().LocalScale(); }

private:
    engine::Vector3 initialScale{1};
};
