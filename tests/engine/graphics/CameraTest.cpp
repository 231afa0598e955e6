/*
 * Checks how a camera maps world points to the screen and which boxes its view takes in, using
 * distances that can be worked out by hand.
 */
#include "engine/graphics/Camera.h"
#include "engine/system/Screen.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ProjectsTheWorldOntoTheShiftedScreen) {
    auto& camera = Add<Camera>();
    // Ten units from the origin, since 8 and 6 are the sides of a 6-8-10 triangle. The shift of
    // 0.1 lifts the centre from 0.5 to 0.6, and z of a screen point is its depth, 10.
    camera.GetTransform().SetPosition({0, 8, -6});
    camera.GetTransform().LookAt(Vector3(0));
    camera.lensShift = {0, 0.1f};
    EXPECT_NEAR(camera.WorldToViewportPoint(Vector3(0)).y, 0.6f, 1e-4f);
    const Vector3 rightOfTarget = camera.WorldToScreenPoint({2, 0, 0});
    EXPECT_GT(rightOfTarget.x, Screen::Size().x / 2);
    EXPECT_NEAR(rightOfTarget.z, 10, 1e-3f);
}

TEST_F(CameraTest, ANarrowDisplayLosesNothingAtTheSides) {
    auto& camera = Add<Camera>();
    camera.fieldOfView = 90;
    camera.narrowestAspect = 2;
    // At 90 degrees the half height at depth 10 is 10; an aspect of 2 makes the half width 20,
    // exactly the right edge.
    EXPECT_NEAR(camera.WorldToViewportPoint({20, 0, 10}).x, 1, 1e-4f);
}

TEST_F(CameraTest, SeesBoxesThatAreInsideOrCutByItsView) {
    auto& camera = Add<Camera>();
    camera.farClip = 50;
    const auto sees = [&](Vector3 center, float half) {
        return camera.GetFrustum().Touches({center - half, center + half});
    };
    EXPECT_TRUE(sees({0, 0, 10}, 1));
    // Reaches from y 5 to 9 and is cut by the upper plane; the next box starts at 8 and lies
    // outside.
    EXPECT_TRUE(sees({0, 7, 10}, 2));
    EXPECT_FALSE(sees({0, 9, 10}, 1));
    EXPECT_FALSE(sees({0, 0, -10}, 1));
    EXPECT_FALSE(sees({0, 0, 60}, 1));
}

}  // namespace
