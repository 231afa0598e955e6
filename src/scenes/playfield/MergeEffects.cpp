/*
 * Builds the merge place once, as a small tree of objects, and hooks it up to two drivers. The
 * whirl hangs under the turning centre and follows the merge controller's start and stop events.
 * The burst hangs under the place itself and is reached through the particle controller that the
 * animation manager holds.
 */
#include "scenes/playfield/MergeEffects.h"

#include "engine/graphics/ParticleSystem.h"
#include "playfield/merge/BallMergeController.h"
#include "playfield/merge/MergeAnimationManager.h"
#include "playfield/merge/MergeParticleController.h"

using namespace engine;

namespace {

// Each system gets a child object of its own. The caller sets the rest through the returned
// reference.
ParticleSystem& AddBurst(SceneObject& parent, std::string name, Motif motif, int count) {
    auto& burst = parent.AddChild(std::move(name)).AddComponent<ParticleSystem>();
    burst.motif = motif;
    burst.burstCount = count;
    return burst;
}

// One particle that swells where it is.
ParticleSystem& AddWave(SceneObject& parent, Motif motif, float size, float growth, float seconds) {
    ParticleSystem& wave = AddBurst(parent, "Wave", motif, 1);
    wave.speed = {0, 0};
    wave.size = {size, size};
    wave.endSize = growth;
    wave.lifetime = {seconds, seconds};
    return wave;
}

MergeParticleController& BuildBurst(SceneObject& place) {
    ParticleSystem& stars = AddBurst(place, "Stars", Motif::Star, 16);
    stars.speed = {9, 18};
    stars.drag = 3.5f;
    stars.gravity = 6;
    stars.size = {0.8f, 1.4f};
    stars.lifetime = {0.7f, 1.1f};
    stars.spin = 300;

    // A child of the stars' object, as both waves are, so it moves with them.
    ParticleSystem& confetti = AddBurst(stars.GetObject(), "Confetti", Motif::Confetti, 40);
    confetti.palette = {Color::Hex(0xFF4365), Color::Hex(0xFFD426), Color::Hex(0x2FD068), Color::Hex(0x1EC6F2),
                        Color::Hex(0xB24DFF)};
    confetti.spread = 100;
    confetti.speed = {8, 22};
    confetti.drag = 3;
    confetti.gravity = 9;
    confetti.size = {0.4f, 0.65f};
    confetti.endSize = 0.8f;
    confetti.lifetime = {0.9f, 1.5f};
    confetti.spin = 500;
    confetti.tumbles = true;

    auto& controller = place.AddComponent<MergeParticleController>();
    controller.particle = stars;
    // Only the stars and the ring are handed to the controller. The confetti and the glow are tied
    // to it just by their place under the stars, so keep them there.
    controller.particles = {stars, AddWave(stars.GetObject(), Motif::Ring, 1.5f, 6, 0.45f)};
    AddWave(stars.GetObject(), Motif::Glow, 7, 0.4f, 0.35f);
    return controller;
}

// Glitter that whirls with the balls while they spiral in.
void AddWhirl(SceneObject& center, BallMergeController& merge) {
    // A burst of 0 leaves the rate below as the only source of glitter.
    ParticleSystem& whirl = AddBurst(center, "Whirl", Motif::Sparkle, 0);
    whirl.palette = {Color::Hex(0xFFC21F), Color::Hex(0xFF9A3D)};
    whirl.rate = 36;
    whirl.speed = {4, 8};
    whirl.size = {0.5f, 1};
    merge.StartMerging.Add({&whirl, &ParticleSystem::Play});
    merge.StopMerging.Add({&whirl, &ParticleSystem::Stop});
}

}  // namespace

void BuildMergeEffects(SceneObject& parent, BallMergeController& merge, Vector3 center) {
    SceneObject& place = parent.AddChild("MergePlace");
    place.GetTransform().SetLocalPosition(center);
    auto& animation = place.AddComponent<MergeAnimationManager>();
    animation.rotateCenter = place.AddChild("Center").GetTransform();
    animation.mergeParticleController = BuildBurst(place);
    animation.distanceFromCenter = 4.2f;
    animation.moveCenterTime = 0.4f;
    animation.rotateTime = 1.1f;
    animation.rotateMultiplier = 2.5f;
    animation.rotateEase = Ease::InSine;
    // Needs the centre that was set above, since the whirl is added to its object.
    AddWhirl(animation.rotateCenter->GetObject(), merge);
}
