/*
 * Plays an optional particle system each time the SpringController on the same object raises
 * BallArrived.
 */
#include "playfield/springs/SpringParticleManager.h"

#include "engine/graphics/ParticleSystem.h"
#include "playfield/springs/SpringController.h"

using namespace engine;

void SpringParticleManager::PlayParticle() const {
    if (particle) {
        particle->Play();
    }
}

void SpringParticleManager::StopParticle() const {
    if (particle) {
        particle->Stop();
    }
}

void SpringParticleManager::OnCreate() {
    // Has to be set before OnEnable, which subscribes through it without a check.
    _springController = GetComponent<SpringController>();
}

void SpringParticleManager::OnEnable() {
    Listen(_springController->BallArrived, &SpringParticleManager::PlayParticle);
}
