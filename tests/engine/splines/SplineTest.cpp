/*
 * Moves a follower along a spline whose points lie at very different distances, and checks its
 * position, speed and heading frame by frame. The same follower then comes to rest at the last
 * point, and starts over once looping is switched on.
 */
#include <gmock/gmock.h>

#include "engine/splines/Spline.h"
#include "engine/splines/SplineFollower.h"
#include "support/Near.h"
#include "support/WorldTest.h"

using namespace engine;

using Splines = WorldTest;

TEST_F(Splines, AFollowerKeepsAnEvenSpeedOverUnevenPointsAndRestsOrLoopsAtTheEnd) {
    auto& spline = Add<Spline>();
    EXPECT_THROW(spline.SetPoints({Vector3(0)}), std::invalid_argument);
    // Points are local to the spline's transform, so one unit up turns the last point into {6, 1,
    // 6}.
    spline.GetTransform().SetPosition(kUp);
    spline.SetPoints({{0, 0, 0}, {0, 0, 0.5f}, {0, 0, 4}, {2, 0, 6}, {6, 0, 6}});
    auto& follower = Add<SplineFollower>();
    follower.spline = spline;
    follower.followSpeed = 3;
    follower.follow = true;
    follower.Rebuild();
    const Transform& rider = follower.GetTransform();
    EXPECT_TRUE(Near(rider.Position(), spline.PointPosition(0)));

    for (int frame = 0; frame < 180; ++frame) {
        const Vector3 before = rider.Position();
        Frame();
        ASSERT_NEAR(glm::distance(before, rider.Position()), 3 * kFrame, 0.002f);
        ASSERT_TRUE(Near(rider.Forward(), Normalized(rider.Position() - before), 0.08f));
    }
    Wait(2);
    EXPECT_TRUE(Near(rider.Position(), {6, 1, 6}));

    follower.loops = true;
    // The offset lifts the height from 1 to 3, and z is one frame's travel from the first point.
    follower.offset = {0, 2};
    Frame();
    EXPECT_TRUE(Near(rider.Position(), {0, 3, 3 * kFrame}, 0.01f));
}
