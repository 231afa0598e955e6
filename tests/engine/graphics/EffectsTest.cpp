/*
 * Runs particle systems and trails over simulated time and counts what is left to draw, so that
 * births, lifetimes and clearing show up as plain numbers. Gradient is checked on its own, without
 * a world.
 */
#include "engine/core/Time.h"
#include "engine/graphics/Gradient.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/TrailRenderer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using EffectsTest = EngineTest;

// Draws into an empty view and counts vertices, four to a particle.
std::size_t ParticlesShown(const ParticleSystem& system) {
    View view;
    system.Draw(view);
    return view.effects.Vertices().size() / 4;
}

TEST_F(EffectsTest, BurstsOverlapReachChildrenAndDieOut) {
    auto& system = Add<ParticleSystem>();
    auto& child = system.GetObject().AddChild("Child").AddComponent<ParticleSystem>();
    system.burstCount = 5;
    system.lifetime = {1, 1};
    system.Play();
    EXPECT_TRUE(child.IsPlaying());
    // The second burst comes while the first is 0.6 s old, so 5 + 5 are shown. At 1.2 s the first
    // is past its lifetime of 1 s, and at 1.8 s so is the second.
    Wait(0.6f);
    system.Play();
    system.Stop();
    EXPECT_EQ(ParticlesShown(system), 10U);
    Wait(0.6f);
    EXPECT_EQ(ParticlesShown(system), 5U);
    Wait(0.6f);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(EffectsTest, AStreamHoldsItsRateAndDrainsWhenStopped) {
    auto& system = Add<ParticleSystem>();
    system.burstCount = 0;
    system.rate = 10;
    system.lifetime = {1, 1};
    system.Play();
    // At 10 a second and a lifetime of 1 s, 10 are alive at a time. The extra 0.05 s keeps the
    // count halfway between two births.
    Wait(5.05f);
    EXPECT_EQ(ParticlesShown(system), 10U);
    system.Stop();
    Wait(0.5f);
    EXPECT_EQ(ParticlesShown(system), 5U);
    system.Clear();
    EXPECT_EQ(ParticlesShown(system), 0U);
}

TEST_F(EffectsTest, ATrailSpansItsTimeAtAnyFrameRate) {
    auto& trail = Add<TrailRenderer>();
    trail.time = 0.5f;
    for (const float step : {1.0f / 20, 1.0f / 60, 1.0f / 500}) {
        for (int frame = SaturateToInt(2 / step); frame > 0; --frame) {
            // Moves one unit a second whatever the step, so the length of the trail in units
            // matches its time in seconds.
            trail.GetTransform().SetPosition(trail.GetTransform().Position() + kRight * step);
            Frame(step);
        }
        EXPECT_NEAR(trail.GetBounds().Size().x, 0.55f, 0.06f) << step;
    }
}

TEST_F(EffectsTest, ATrailDropsItsPointsWhenReopenedExpiredOrGivenNoTime) {
    auto& trail = Add<TrailRenderer>();
    Wait(0.2f);
    ASSERT_GT(trail.PointCount(), 2);
    trail.SetEnabled(false);
    trail.SetEnabled(true);
    EXPECT_EQ(trail.PointCount(), 0);

    Wait(0.2f);
    // No new points are added and the old ones run out by age, unlike the reopening above, which
    // drops them at once.
    trail.emitting = false;
    Wait(0.3f);
    EXPECT_EQ(trail.PointCount(), 0);

    trail.emitting = true;
    Wait(0.2f);
    trail.time = -1;
    Frame();
    EXPECT_EQ(trail.PointCount(), 0);
}

TEST(Gradient, BlendsBetweenKeysAndHoldsBeyondThem) {
    // The keys are given out of order on purpose; 0.5 lies midway between them and gives half
    // white.
    const Gradient gradient{{0.75f, kWhite}, {0.25f, kBlack}};
    EXPECT_EQ(gradient.Evaluate(0), kBlack);
    EXPECT_FLOAT_EQ(gradient.Evaluate(0.5f).r, 0.5f);
    EXPECT_EQ(gradient.Evaluate(1), kWhite);
}

}  // namespace
