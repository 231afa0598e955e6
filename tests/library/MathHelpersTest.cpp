/*
 * Compares the maths helpers with results worked out by hand, mostly as rows of actual and
 * expected values. The rows dwell on conventions a caller could get wrong: how halves round, which
 * end a cycle keeps, which inputs are clamped and which sign an angle gets. The remaining tests
 * run the damping functions over many frames and sample the random ones often enough to judge
 * them.
 */
#include <climits>
#include <cmath>
#include <set>

#include "library/math/FloatExtentions.h"
#include "library/math/GeometryHelper.h"
#include "library/math/IntExtentions.h"
#include "library/math/MathHelper.h"
#include "library/math/QuaternionExtentions.h"
#include "library/math/Vector3Extentions.h"
#include "support/Near.h"
#include "support/WorldTest.h"

using engine::FromEuler;
using engine::kForward;
using engine::kRight;
using engine::kUp;
using engine::Quaternion;
using engine::Vector3;
using namespace Tolva;
using namespace Tolva::Extensions;
using namespace Tolva::Helpers;

namespace {

using MathHelpers = WorldTest;

// Each row is what was worked out and what it should be.
void ExpectRows(std::initializer_list<std::pair<double, double>> rows) {
    for (int row = 1; const auto& [actual, expected] : rows) {
        // The tolerance grows with the expected value but not below 1e-5. Beside INT_MAX it is
        // about 21,000, so such rows show saturation or wrapping, not the exact last digit.
        EXPECT_NEAR(actual, expected, 1e-5 * std::max(1.0, std::abs(expected))) << "in row " << row;
        ++row;
    }
}

void ExpectVectors(std::initializer_list<std::pair<Vector3, Vector3>> rows) {
    for (int row = 1; const auto& [actual, expected] : rows) {
        EXPECT_TRUE(Near(actual, expected)) << " in row " << row;
        ++row;
    }
}

TEST_F(MathHelpers, HalvesRoundToTheEvenNeighbour) {
    using namespace FloatExtentions;
    // 3 and -3 lie exactly between two steps. The flag decides the tie: true takes the step nearer
    // zero, false, tried for 3, the one farther away.
    const std::array steps{4.0f, 2.0f, -2.0f, -4.0f};
    // 12.5 / 5 is 2.5, which goes to the even 2 and so to 10. RoundTo accepts negative places,
    // 1260 becoming 1300, while RoundToDecimal treats -1 as 0 and gives 12. A float too large for
    // an int becomes INT_MAX.
    ExpectRows({
        {RoundToInt(0.5f), 0},
        {RoundToInt(-1.5f), -2},
        {RoundToInt(1e30f), INT_MAX},
        {RoundTo(1.25f, 1), 1.2},
        {RoundTo(1260, -2), 1300},
        {RoundToSig(1234.5f, 2), 1200},
        {RoundToSig(-0.012345f, 3) * 1000, -12.3},
        {RoundToSig(0, 3), 0},
        {RoundToNearest(12.5f, 5), 10},
        {RoundToNearestInt(18, 5), 20},
        {MathHelper::RoundToNearestHalf(-1.9f), -1.5},
        {MathHelper::RoundToDecimal(1.234f, 2), 1.23},
        {MathHelper::RoundToDecimal(12.5f, -1), 12},
        {MathHelper::RoundToClosest(3, steps, true), 2},
        {MathHelper::RoundToClosest(3, steps, false), 4},
        {MathHelper::RoundToClosest(-3, steps, true), -2},
        {Sign(0), 1},
        {Sign(0, true), 0},
    });
}

TEST_F(MathHelpers, CyclesWrapAndKeepTheirEnds) {
    using namespace MathHelper;
    using IntExtentions::Mod;
    // Mod takes the sign of its divisor: -7 by 3 is 2, 1 by -4 is -3. INT_MIN by -1 needs care, as
    // the plain operator overflows there. RepeatInclusive keeps the end it reaches: on 0 to 10, 20
    // gives 10 and -10 gives 0, and swapped bounds work alike. Angle differences go the short way,
    // so from 350 to 10 is 20, and twice that from 350 is 390.
    ExpectRows({
        {Mod(-7, 3), 2},
        {Mod(1, -4), -3},
        {Mod(-5, -4), -1},
        {Mod(INT_MIN, -1), 0},
        {RepeatInclusive(12, 0, 10), 2},
        {RepeatInclusive(20, 0, 10), 10},
        {RepeatInclusive(-10, 0, 10), 0},
        {RepeatInclusive(-3, 0, 10), 7},
        {RepeatInclusive(20.0f, 0.0f, 10.0f), 10},
        {RepeatInclusive(15, 10, 0), 5},
        {RepeatInclusive(15.0f, 10.0f, 0.0f), 5},
        {RepeatInclusive(-3, 10, 0), 7},
        {RepeatInRange(2, 6, 6), 2},
        {WrapDegrees(-190), 170},
        {ClampDegrees(350, -5, 5), -5},
        {ClampAngle(370, 0, 90), 10},
        {DeltaRepeating(0, 360, 350, 10), 20},
        {DeltaRepeating(0, 360, 10, 350), -20},
        {LerpAngleUnclamped(350, 10, 2), 390},
        {AngleBetween({1, 0}, {0, 1}), 270},
        {AngleBetween({0, 1}, {1, 0}), 90},
    });
    EXPECT_TRUE(IntExtentions::IsOdd(-3));
    // Equal bounds leave no cycle to repeat in.
    EXPECT_THROW(RepeatInclusive(3, 1, 1), std::invalid_argument);
}

TEST_F(MathHelpers, CurvesBlendsAndRangesGiveTheirValues) {
    using namespace MathHelper;
    float x1 = 0;
    float x2 = 0;
    // x² + 1 has no real root, so the solver reports false. The next call fills x1 and x2 for the
    // first rows, with the larger root first.
    EXPECT_FALSE(QuadraticSolver(1, 0, 1, x1, x2));
    EXPECT_TRUE(QuadraticSolver(1, -3, 2, x1, x2));
    // Lerp with a time step covers the given share in each 1/60 second, so two steps of 1/120 also
    // end at 5, and a step of 0 moves nothing. DoubleInverseLerp rises over 0 to 2, stays at 1
    // until 4 and falls until 8, giving 0.25 at 7. Remap goes on past its range: 15 gives 250. The
    // distance is to a segment: its end {2, 0, 0} is 5 away, while an endless line would be 4.
    ExpectRows({
        {x1, 2},
        {x2, 1},
        {Lerp(10.0f, 0.0f, 0.5f, 1 / 60.0f), 5},
        {Lerp(Lerp(10.0f, 0.0f, 0.5f, 1 / 120.0f), 0.0f, 0.5f, 1 / 120.0f), 5},
        {Lerp(10.0f, 0.0f, 1, 0), 10},
        {Lerp(10.0f, 0.0f, 2, 0.001f), 0},
        {Lerp(Color32{255}, Color32{}, 0.5f, 1 / 60.0f).r, 127},
        {LerpOverlay(0.5f, 0.75f, 1), 0.75},
        {LerpOverlay(0.5f, 0.25f, 1), 0.25},
        {LerpScreen(0.5f, 0.5f, 0.5f), 0.625},
        {LerpDifference(0.2f, 0.9f, 7), 0.7},
        {DoubleInverseLerp(0, 2, 4, 8, 1), 0.5},
        {DoubleInverseLerp(0, 2, 4, 8, 3), 1},
        {DoubleInverseLerp(0, 2, 4, 8, 7), 0.25},
        {Remap(15, 0, 10, 100, 200), 250},
        {Approach(5, 1, 10), 1},
        {Clamp(9, 0, 5, true, false), 9},
        {ClampMagnitude(-9, -2), -2},
        {LargestDifference(std::array{3.0f, -1.0f, 2.0f}), 4},
        {LargestDifference({}), 0},
        {Sum(std::array{INT_MAX, 1}), INT_MIN},
        {Oscellate(0.5f, 2, 4), 4},
        {LinearMultipler(0, 3), 0.25},
        {DistanceBetweenPointAndLine({5, 4, 0}, Vector3(0), {2, 0, 0}), 5},
        {GeometryHelper::SphereVolumeFromRadius(2), 33.51032},
        {GeometryHelper::ConeVolume(2, 3), 12.566371},
    });
}

TEST_F(MathHelpers, DirectionsAreMeasuredAlongAndAcross) {
    using namespace Vector3Extentions;
    // Project does not divide by the axis length: the dot product 6 times {2, 0, 0} gives {12, 0,
    // 0}. ClampMagnitudeInDirection limits only the part along the direction, here -5 to -2, and
    // leaves x alone. The plane {kUp, -2} lies at height 2. Rebuilding a direction from pitch and
    // yaw gives a unit vector, so it is scaled by 3, the length of {2, 1, -2}. Rotating about a
    // pivot drops z.
    ExpectVectors({
        {Project({3, 4, 0}, {2, 0, 0}), {12, 0, 0}},
        {NearestPointOnLine({0, 2, 0}, {5, 3, 0}, kRight), {1, 3, 0}},
        {NearestPointOnLine(Vector3(0), {5, 3, 0}, kRight), kRight},
        {Reflect({1, -1, 0}, {0, 3, 0}, 2), {-2, -2, 0}},
        {ClampMagnitudeInDirection({1, -5, 0}, kUp, 2), {1, -2, 0}},
        {ProjectOnPlane({1, 5, 0}, {kUp, -2}), {1, 2, 0}},
        {AddMagnitude({3, 4, 0}, 5), {6, 8, 0}},
        {Round({0.5f, 1.5f, -2.5f}), {0, 2, -2}},
        {RotateX({1, 2, 3}, 90), {1, -3, 2}},
        {RotateY({1, 2, 3}, 90), RotateRight90({1, 2, 3})},
        {RotateZ({1, 2, 3}, 90), {-2, 1, 3}},
        {DirectionFromPitchAndYaw(GetPitch({2, 1, -2}), GetYaw({2, 1, -2})) * 3.0f, {2, 1, -2}},
        {MathHelper::DirectionFromAngle(60, 30), kRight},
        {MathHelper::DirectionFromAngle2D(90, 0), kUp},
        {MathHelper::RotatePointAroundPivot({2, 1, 7}, {1, 1, 7}, 90), {1, 2, 0}},
        {Vector3(MathHelper::CircleToSquare(engine::kPi / 4), 0), {1, 1, 0}},
    });
    // The direction's length does not count: {0, 2, 0} measures 2 along up, not 4. Looking
    // straight up is a pitch of -90.
    ExpectRows({
        {SignedDistanceInDirection(Vector3(0), {1, 2, 3}, {0, 2, 0}), 2},
        {SignedDistanceAgainstDirection(Vector3(0), {3, -1, 4}, kUp), -5},
        {DegreesAgainstDirection({1, 5, 0}, {0, -2, 1}, kUp), 90},
        {SignedDegreesAgainstDirection({1, 5, 0}, {0, -2, 1}, kUp), -90},
        {AngleDirection(kForward, -kRight, kUp), 1},
        {GetPitch(kUp), -90},
    });
    EXPECT_TRUE(NearlyEqual(Vector3(0), {0.0009f, 0, 0}));
    // The limit 0.001 is itself excluded.
    EXPECT_FALSE(NearlyEqual(Vector3(0), {0.001f, 0, 0}));
    EXPECT_EQ(ToString({1.23456f, 2, 3}, 2), "(1.23, 2.00, 3.00)");
}

TEST_F(MathHelpers, RotationsCombineInEitherSpaceAndDampTheShortWay) {
    using namespace QuaternionExtentions;
    const Quaternion yaw = FromEuler({0, 90, 0});
    // In the rotation's own space the tilt comes first and turns forward to down, which the yaw
    // leaves alone. In world space the yaw comes first and turns forward to right, which lies on
    // the tilt's axis and stays.
    EXPECT_TRUE(Near(Rotate(yaw, Vector3(90, 0, 0)) * kForward, -kUp));
    EXPECT_TRUE(Near(Rotate(yaw, Vector3(90, 0, 0), Space::World) * kForward, kRight));

    Quaternion rotation = engine::kNoRotation;
    Quaternion velocity(0, 0, 0, 0);
    // A time step of 0 must not move anything, nor divide by zero.
    EXPECT_EQ(SmoothDamp(rotation, yaw, velocity, 0.1f, 100, 0), rotation);
    for (int frame = 0; frame < 60; ++frame) {
        // -yaw is the same rotation as yaw with all four signs reversed. Without choosing the
        // nearer sign the damping would go the long way round, out of the 0 to 91 degrees checked
        // next.
        rotation = SmoothDamp(rotation, -yaw, velocity, 0.1f, 100, kFrame);
        ASSERT_THAT(engine::ToEuler(rotation).y, testing::AllOf(testing::Gt(0), testing::Lt(91)));
    }
    EXPECT_TRUE(Near(rotation, yaw));
}

TEST_F(MathHelpers, DampingAScaleKeepsToItsSpeedLimitAndArrives) {
    double scale = 1;
    float speed = 0;
    // `scale` and `speed` are captured by reference, so the second call carries on where the first
    // stopped.
    const auto damp = [&](int frames) {
        for (; frames > 0; --frames) {
            scale = MathHelper::SmoothDampPowerCurveD(scale, 1024, speed, 0.1f, 4, kFrame);
        }
        return std::log2(scale);
    };
    // Progress is measured in doublings, and 1024 is 10 of them. The limit of 4 a second holds the
    // first 60 frames to at most 4; the later frames close the rest.
    EXPECT_NEAR(damp(60), 3.6, 0.4);
    EXPECT_NEAR(damp(180), 10, 1e-3);
}

TEST_F(MathHelpers, ChancesAreHonestAndRandomPointsLieOnTheirShape) {
    using namespace MathHelper;
    std::set<int> rolls;
    std::array<int, 3> wins{};
    for (int round = 0; round < 2000; ++round) {
        rolls.insert(RollADice(3));
        wins = {wins[0] + Chance(0), wins[1] + Chance(30), wins[2] + Chance(100)};
        ASSERT_NEAR(glm::length(RandomPointOnSphere(2)), 2, 1e-4);
    }
    EXPECT_THAT(rolls, testing::ElementsAre(1, 2, 3));
    // A chance of 30 in 2000 rounds should win about 600 times with a standard deviation near 20,
    // so the bounds leave more than three deviations each way. Chances of 0 and 100 must be exact.
    EXPECT_THAT(wins, testing::ElementsAre(0, testing::AllOf(testing::Gt(530), testing::Lt(670)), 2000));
}

}  // namespace
