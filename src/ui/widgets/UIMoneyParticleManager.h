// The burst of coins that the interface celebrates a payment with.
#pragma once

#include "template/Singleton.h"

namespace engine {
class ParticleSystem;
}

class UIMoneyParticleManager : public Tolva::Singleton<UIMoneyParticleManager> {
public:
    engine::Ref<engine::ParticleSystem> particle;

    // Each begins the burst afresh. On a canvas, a position is a screen pixel.
    void PlayParticle(engine::Vector3 position) const;
    void PlayParticle() const;
    void StopParticle() const;
};
