/*
 * Clears, mutes or restarts the trail, and does nothing where there is no renderer. Enabling, a
 * pattern change and a ball upgrade each start a routine that switches the trail's object off,
 * waits 0.2 seconds and switches it on again.
 */
#include "playfield/balls/BallTrailManager.h"

#include "engine/graphics/TrailRenderer.h"
#include "template/events/Events.h"

using namespace engine;

void BallTrailManager::ClearTrail() const {
    if (trailRenderer) {
        trailRenderer->Clear();
    }
}

void BallTrailManager::SetEmitting(bool emitting) const {
    if (trailRenderer) {
        trailRenderer->emitting = emitting;
    }
}

void BallTrailManager::CloseAndOpenTrail() {
    StartRoutine(Restart(0.2f));
}

void BallTrailManager::OnEnable() {
    CloseAndOpenTrail();
    Listen(On<PatternChanged>(), &BallTrailManager::CloseAndOpenTrail);
    Listen(On<BuyBallUpgraded>(), &BallTrailManager::CloseAndOpenTrail);
}

Routine BallTrailManager::Restart(float delay) {
    if (trailRenderer) {
        trailRenderer->GetObject().SetActive(false);
        co_await WaitForSeconds(delay);
        trailRenderer->GetObject().SetActive(true);
    }
}
