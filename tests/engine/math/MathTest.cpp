/*
 * Checks rotation helpers and whole number conversions at the inputs where they could go wrong:
 * angles outside a turn, directions without a sideways part, and values too large for an int.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/math/Math.h"

namespace engine {
namespace {

TEST(Rotations, EulerAnglesComeBackWithinAFullTurn) {
    const std::pair<Vector3, Vector3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, 200, -30}, {350, 200, 330}}, {{90, 40, 0}, {90, 40, 0}}};
    for (const auto& [given, read] : cases) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(given)), read), 0.01f);
    }
}

TEST(Rotations, LookRotationFacesItsDirectionAndSurvivesDegenerateOnes) {
    // Straight up and down leave no sideways axis when crossed with up.
    for (const Vector3 direction : {kRight, kUp, -kUp, -kForward, Normalized(Vector3(1, 2, 3))}) {
        EXPECT_LT(glm::distance(LookRotation(direction) * kForward, direction), 1e-5f);
    }
    EXPECT_EQ(LookRotation(Vector3(0)), kNoRotation);
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
}

TEST(WholeNumbers, SaturateInsteadOfWrapping) {
    // The fraction is cut toward zero, and below NaN becomes 0.
    EXPECT_EQ(SaturateToInt(-2.9), -2);
    EXPECT_EQ(SaturateToInt(1e12), std::numeric_limits<int>::max());
    EXPECT_EQ(SaturateToInt(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(SaturatingAdd(std::numeric_limits<int>::min(), -1), std::numeric_limits<int>::min());
    EXPECT_EQ(SaturatingAdd(-3, 5), 2);
}

}  // namespace
}  // namespace engine
