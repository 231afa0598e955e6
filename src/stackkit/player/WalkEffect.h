// The sound of a footstep, and what it kicks up from the ground underfoot.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "stackkit/SingleLayer.h"

namespace engine {
class ParticleSystem;
}

class GroundReader;

struct FootParticleByLayer {
    std::vector<engine::Ref<engine::ParticleSystem>> FootStepEffect;
    SingleLayer GroundLayer;

    void PlayEffect() const;
};

class WalkEffect : public engine::Component {
public:
    std::vector<FootParticleByLayer> footParticles;

    // For the events of the walk's animation.
    void Footstep() const;

    void OnStart() override;

private:
    void PickParticle();

    engine::Ref<GroundReader> groundReader;
    // Empty on ground that has no entry.
    FootParticleByLayer currentParticle;
};
