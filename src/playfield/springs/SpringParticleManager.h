// Throws a burst of sparks whenever the spring beside it pays.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}

class SpringController;

class SpringParticleManager : public engine::Component {
public:
    // Optional.
    engine::Ref<engine::ParticleSystem> particle;

    void PlayParticle() const;
    void StopParticle() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { StopParticle(); }

private:
    engine::Ref<SpringController> _springController;
};
