/*
 * Moves, restarts and stops one particle system. Clearing before playing removes what is left of
 * an earlier burst.
 */
#include "ui/widgets/UIMoneyParticleManager.h"

#include "engine/graphics/ParticleSystem.h"

using namespace engine;

void UIMoneyParticleManager::PlayParticle(Vector3 position) const {
    particle->GetTransform().SetPosition(position);
    PlayParticle();
}

void UIMoneyParticleManager::PlayParticle() const {
    particle->Clear();
    particle->Play();
}

void UIMoneyParticleManager::StopParticle() const {
    particle->Stop();
}
