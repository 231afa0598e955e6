// The burst at the end of a merge.
#pragma once

#include <vector>

#include "engine/graphics/ParticleSystem.h"

class MergeParticleController : public engine::Component {
public:
    // Plays with all the systems below it.
    engine::Ref<engine::ParticleSystem> particle;
    // Those that take the colour of the merged balls.
    std::vector<engine::Ref<engine::ParticleSystem>> particles;

    void ChangeColor(engine::Color color) const {
        for (const auto& tinted : particles) {
            tinted->startColor = color;
        }
    }
    void PlayParticle() const { particle->Play(); }
};
