/*
 * Keeps the particle entry that matches the ground's layer, picking again whenever the ground
 * reader reports a change. Each footstep plays that entry's effects along with the sound.
 */
#include "stackkit/player/WalkEffect.h"

#include <algorithm>

#include "engine/graphics/ParticleSystem.h"
#include "stackkit/player/GroundReader.h"
#include "template/audio/AudioManager.h"

using namespace engine;

void FootParticleByLayer::PlayEffect() const {
    for (const Ref<ParticleSystem>& effect : FootStepEffect) {
        effect->Play();
    }
}

void WalkEffect::Footstep() const {
    currentParticle.PlayEffect();
    AudioManager::Instance()->PlaySound("footstep", true, true);
}

void WalkEffect::OnStart() {
    groundReader = GetObject().GetComponentInParent<GroundReader>();
    groundReader->GroundLayerChanged.Add({this, &WalkEffect::PickParticle});
    // The signal tells only of later changes, so the present ground is looked up once here.
    PickParticle();
}

void WalkEffect::PickParticle() {
    // When two entries share a layer, the first one wins.
    const auto entry = std::ranges::find(footParticles, groundReader->currentLayer.LayerIndex(),
                                         [](const FootParticleByLayer& each) { return each.GroundLayer.LayerIndex(); });
    if (entry != footParticles.end()) {
        currentParticle = *entry;
    } else {
        // Only the particles fall silent; `Footstep` still plays its sound.
        currentParticle.FootStepEffect.clear();
    }
}
