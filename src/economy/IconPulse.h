// Swells an icon and lets it sink back. Pulses never overlap: a request during one is dropped.
#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

class IconPulse {
public:
    // The icon's present scale is the one that every pulse returns to.
    void Attach(engine::Transform& target);
    void Play(float scaleFactor, float secondsEachWay);

private:
    engine::Ref<engine::Transform> icon;
    engine::Vector3 initScale{1};
    engine::Tween running;
};
