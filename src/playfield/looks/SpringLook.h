// Gives a spring's pad the colour of its ball, and slims the spring as the board fills, so that neighbours never touch.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class ParticleSystem;
}

class SpringController;

class SpringLook : public engine::Component {
public:
    engine::Ref<SpringController> springController;
    engine::Ref<engine::ParticleSystem> sparks;
    // By the highest open stage; the last one holds on.
    std::vector<float> girths;

    void OnEnable() override;

private:
    void TakeBallColor() const;
    engine::Vector3 Size() const;
    void Resize();

    // Nothing else tweens the coil, so this is all that a new size has to stop.
    engine::Tween resizing;
};
