/*
 * Numeric helpers for blending, clamping, wrapping, angles, small geometry and chance. Most are
 * short formulas built on each other: the angle functions rest on the two ways of repeating a
 * value in a range, and the random points on the conversion from angle to direction. Smoothing by
 * rate is made independent of the frame rate through LerpRate. SmoothDampPowerCurveD keeps its
 * speed in a variable of the caller's, which must survive from one call to the next.
 */
#include "library/math/MathHelper.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Motion.h"
#include "library/collections/IEnumerableExtentions.h"
#include "library/math/FloatExtentions.h"
#include "library/math/Vector2Extentions.h"
#include "library/math/Vector3Extentions.h"

using namespace engine;
using namespace Tolva::Extensions;

namespace Tolva::Helpers::MathHelper {
namespace {

// For a positive span, floor makes negative values wrap upwards: Repeat(-30, 360) is 330. The
// clamp absorbs rounding errors, and the span itself can come back for a tiny negative value.
float Repeat(float value, float span) {
    return glm::clamp(value - span * std::floor(value / span), 0.0f, span);
}

}  // namespace

// The share of the distance still left after deltaTime, where `rate` is the share covered in a
// sixtieth of a second. It equals (1 - rate) to the power of 60 * deltaTime: a rate of 0.1 over a
// thirtieth leaves 0.81. A rate of 1 leaves 0 for any positive time.
float LerpRate(float rate, float deltaTime) {
    return std::exp2(static_cast<float>(std::log2(1.0 - Clamp01(rate))) * 60 * deltaTime);
}

Quaternion Lerp(Quaternion value, Quaternion target, float rate, float deltaTime) {
    // The ends are swapped because LerpRate gives what is left, not what is covered. Zero time is
    // answered first: with a rate of 1 it would multiply minus infinity by zero and yield
    // not-a-number.
    return deltaTime == 0 ? value : LerpRotation(target, value, LerpRate(rate, deltaTime));
}

Color32 Lerp(Color32 value, Color32 target, float rate, float deltaTime) {
    const auto channel = [&](float from, float to) {
        return static_cast<std::uint8_t>(SaturateToInt(Lerp(from, to, rate, deltaTime)));
    };
    return {channel(value.r, target.r), channel(value.g, target.g), channel(value.b, target.b),
            channel(value.a, target.a)};
}

float LerpAdditive(float a, float b, float lerp) {
    return engine::Lerp(a, a + b, lerp);
}

float LerpMultiply(float a, float b, float lerp) {
    return engine::Lerp(a, a * b, lerp);
}

float LerpScreen(float a, float b, float lerp) {
    return engine::Lerp(a, 1 - (1 - a) * (1 - b), lerp);
}

float LerpOverlay(float a, float b, float lerp) {
    // The second colour picks the branch. Both give `a` at b = 0.5, so there is no jump between
    // them.
    return engine::Lerp(a, b < 0.5f ? 2 * a * b : 1 - 2 * (1 - a) * (1 - b), lerp);
}

float LerpLighten(float a, float b, float lerp) {
    return engine::Lerp(a, std::max(a, b), lerp);
}

float LerpDarken(float a, float b, float lerp) {
    return engine::Lerp(a, std::min(a, b), lerp);
}

float LerpDifference(float a, float b, float lerp) {
    return engine::Lerp(a, Difference(a, b), lerp);
}

double LerpD(double v1, double v2, double lerp) {
    // glm::mix extrapolates, so the weight has to be limited here.
    return glm::mix(v1, v2, Clamp(lerp, 0, 1));
}

float Clamp(float value, float min, float max, bool clampMin, bool clampMax) {
    // The upper limit is applied last and wins if the limits cross while both are switched on.
    const float raised = clampMin ? std::max(value, min) : value;
    return clampMax ? std::min(raised, max) : raised;
}

double Clamp(double x, double min, double max) {
    return glm::clamp(x, min, max);
}

float Clamp0Infinity(float value) {
    return std::max(value, 0.0f);
}

int Clamp0Infinity(int value) {
    return std::max(value, 0);
}

float Clamp1Infinity(float value) {
    return std::max(value, 1.0f);
}

int Clamp1Infinity(int value) {
    return std::max(value, 1);
}

float ClampMagnitude(float value, float unsignedMax) {
    if (std::isnan(value)) {
        throw std::domain_error("Not-a-number has no sign");
    }
    // The sign of the limit is ignored: a limit of -5 allows -5 to 5, just as 5 does.
    return glm::clamp(value, -std::abs(unsignedMax), std::abs(unsignedMax));
}

float ClampAngle(float angle, float minimumAngle, float maximumAngle) {
    // Takes off one turn at most: 450 becomes 90, but 800 becomes 440 before the clamp. Exactly
    // 360 is left alone.
    const float unwound = std::abs(angle) > 360 ? angle - std::copysign(360.0f, angle) : angle;
    return glm::clamp(unwound, minimumAngle, maximumAngle);
}

double InverseLerp(double a, double b, double val) {
    // Equal ends would divide by zero, so they count as no progress.
    return a == b ? 0 : Clamp((val - a) / (b - a), 0, 1);
}

float InverseLerpUnclamped(float from, float to, float value) {
    return (value - from) / (to - from);
}

// A trapezoid: rises from 0 to 1 between a and b, stays 1 up to c and falls to 0 at d. The tests
// run from the top down, so the ends must be in ascending order. With 0, 2, 6 and 10, a value of 8
// gives 0.5.
float DoubleInverseLerp(float a, float b, float c, float d, float value) {
    if (value >= d) {
        return 0;
    }
    if (value >= c) {
        return engine::InverseLerp(d, c, value);
    }
    if (value >= b) {
        return 1;
    }
    return value < a ? 0 : engine::InverseLerp(a, b, value);
}

// Nothing is clamped: from 0..10 to 100..200, 5 gives 150 and 15 gives 250. The source range must
// not be empty.
float Remap(float x, float a, float b, float c, float d) {
    return LerpUnclamped(c, d, InverseLerpUnclamped(a, b, x));
}

float Approach(float from, float to, float amount) {
    // The limit on each side stops a step from passing the target: from 3 towards 10 by 4 gives 7,
    // then 10.
    return from < to ? std::min(from + amount, to) : std::max(from - amount, to);
}

// Values already inside, both ends included, stay untouched; others move by whole spans. In
// -180..180, 190 becomes -170 and 540 becomes 180.
float RepeatInclusive(float val, float min, float max) {
    const float span = max - min;
    if (val > max) {
        return val - span * std::ceil((val - max) / span);
    }
    return val < min ? val + span * std::ceil((min - val) / span) : val;
}

// The same steps as the float form, in whole numbers; the result always lies between the two ends.
int RepeatInclusive(int val, int min, int max) {
    if (val <= max && val >= min) {
        return val;
    }
    // In 64 bits, since the distance between two ints may not fit in one. The ends count as the
    // same place, one span apart, so 6 in 0..5 becomes 1 and not 0.
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0) {
        throw std::invalid_argument("Cannot repeat within an empty range");
    }
    const auto ceilingOf = [](std::int64_t dividend, std::int64_t divisor) {
        const std::int64_t quotient = dividend / divisor;
        // Division drops the fraction towards zero, which is already the ceiling for a negative
        // quotient. Only a positive one with a remainder goes up: 7 / 3 gives 3, -7 / 3 gives -2.
        return quotient + (dividend % divisor != 0 && (dividend < 0) == (divisor < 0) ? 1 : 0);
    };
    const std::int64_t value = val;
    return static_cast<int>(val > max ? value - span * ceilingOf(value - max, span)
                                      : value + span * ceilingOf(min - value, span));
}

float RepeatInRange(float a, float b, float val) {
    return a == b ? val : Repeat(val - a, b - a) + a;
}

// The shortest signed way from `val` to `target` on a circle. In 0..360, 350 to 10 is 20 ahead,
// while 10 to 350 is 340 ahead and so becomes -20. Exactly half a turn stays positive.
float DeltaRepeating(float a, float b, float val, float target) {
    const float span = b - a;
    const float ahead = Repeat(target - val, span);
    return ahead > span / 2 ? ahead - span : ahead;
}

float WrapDegrees(float degrees) {
    return RepeatInclusive(degrees, -180.0f, 180.0f);
}

float ClampDegrees(float degrees, float min, float max) {
    return glm::clamp(WrapDegrees(degrees), min, max);
}

float LerpAngleUnclamped(float a, float b, float t) {
    // Takes the short way round but does not wrap the result: from 350 to 10 with t = 1 gives 370.
    return a + DeltaRepeating(0, 360, a, b) * t;
}

bool NearlyEqual(float a, float b, float maxDifference) {
    // The equality test lets equal infinities pass, whose difference is not a number, and equal
    // values when maxDifference is 0.
    return a == b || Difference(a, b) < maxDifference;
}

float Difference(float a, float b) {
    return std::abs(a - b);
}

int Difference(int a, int b) {
    // In double, because the difference of two ints can exceed an int; the result then stops at
    // the largest one.
    return SaturateToInt(std::abs(static_cast<double>(a) - b));
}

float LargestDifference(std::span<const float> values) {
    return Max(values) - Min(values);
}

float Min(std::span<const float> values) {
    return IEnumerableExtentions::Min(values, std::identity());
}

float Max(std::span<const float> values) {
    return IEnumerableExtentions::Max(values, std::identity());
}

int Sum(std::span<const int> thingsToAdd) {
    // Summed in 64 bits so that large terms of opposite sign can cancel without overflowing on the
    // way.
    return static_cast<int>(std::accumulate(thingsToAdd.begin(), thingsToAdd.end(), std::int64_t{0}));
}

float RoundToNearestHalf(float a) {
    return a - std::fmod(a, 0.5f);
}

Vector3 RoundVector3(Vector3 vector) {
    return Vector3Extentions::Round(vector);
}

float RoundToDecimal(float value, int numberOfDecimals) {
    // Negative counts are treated as 0, unlike in RoundTo, so this never rounds to tens or
    // hundreds.
    return FloatExtentions::RoundTo(value, std::max(numberOfDecimals, 0));
}

// An empty list gives 0. On a tie, a value of zero or more takes the lower or higher candidate as
// the flag says: 5 between 4 and 6 gives 4 if it is set, otherwise 6. Below zero the earlier
// candidate stays.
float RoundToClosest(float value, std::span<const float> possibleValues, bool pickSmallestDistance) {
    float closest = possibleValues.empty() ? 0 : possibleValues.front();
    for (const float candidate : possibleValues) {
        const float distance = Difference(candidate, value);
        if (distance < Difference(closest, value)) {
            closest = candidate;
        } else if (distance == Difference(closest, value) && value >= 0) {
            closest = pickSmallestDistance ? std::min(closest, candidate) : std::max(closest, candidate);
        }
    }
    return closest;
}

float DegreesFromRange(float val, float max) {
    return val / max * 360;
}

float RadiansFromRange(float val, float max) {
    return val / max * 2 * kPi;
}

Vector2 DegreesToVector2(float degrees) {
    return RadiansToVector2(glm::radians(degrees));
}

Vector2 RadiansToVector2(float radians) {
    // Sine is in X and cosine in Y, so zero points up and angles grow clockwise: 90 degrees is (1,
    // 0).
    return {std::sin(radians), std::cos(radians)};
}

Vector3 DirectionFromAngle(float angle, float additionalAngle) {
    return Vector3Extentions::CreateXZWithDegrees(angle + additionalAngle);
}

Vector3 DirectionFromAngle2D(float angle, float additionalAngle) {
    return Vector3Extentions::RotateZ(kRight, angle + additionalAngle);
}

Vector2 CircleToSquare(float radians) {
    const Vector2 direction = RadiansToVector2(radians);
    // Dividing by the larger component pushes the point out to the edge of the square from -1 to
    // 1: 45 degrees gives (1, 1). Sine and cosine are never both zero, so the divisor is not
    // either.
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

Vector2 RotateVector2(Vector2 vector, float angle) {
    return angle == 0 ? vector : Vector2Extentions::Rotate(vector, angle);
}

Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, float angle) {
    // Works in the XY plane; the Z of the point and of the pivot are dropped, and the result takes
    // the default of Vector2ToVector3.
    return Vector2ToVector3(RotateVector2(Vector2(point - pivot), angle) + Vector2(pivot));
}

Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 eulerAngles) {
    return RotatePointAroundPivot(point, pivot, FromEuler(eulerAngles));
}

Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Quaternion quaternion) {
    // The pivot is moved to the origin for the rotation and back afterwards.
    return quaternion * (point - pivot) + pivot;
}

float AngleBetween(Vector2 vectorA, Vector2 vectorB) {
    const float degrees = DegreesBetween({vectorA, 0}, {vectorB, 0});
    // The sign of the cross product tells the side, giving a clockwise angle in 0..360: from up to
    // right is 90, from up to left is 270.
    const bool counterClockwise = vectorA.x * vectorB.y - vectorA.y * vectorB.x > 0;
    return counterClockwise && degrees > 0 ? 360 - degrees : degrees;
}

Vector3 ProjectPointOnLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd) {
    const float length = glm::distance(lineStart, lineEnd);
    // A line of almost no length is divided by 1 instead, which avoids a division by zero and
    // leaves the result at its start.
    const Vector3 direction = (lineEnd - lineStart) / (length > 1e-6f ? length : 1);
    // The clamp keeps the result on the segment, so a point beyond an end is projected onto that
    // end.
    return lineStart + direction * glm::clamp(glm::dot(point - lineStart, direction), 0.0f, length);
}

float DistanceBetweenPointAndLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd) {
    return glm::distance(point, ProjectPointOnLine(point, lineStart, lineEnd));
}

Vector2 Vector3ToVector2(Vector3 target) {
    return {target.x, target.y};
}

Vector3 Vector2ToVector3(Vector2 target, float newZValue) {
    return {target, newZValue};
}

// With 1, -3 and 2 the discriminant is 1, so x1 is 2 and x2 is 1. A discriminant of zero still
// succeeds, with both roots equal. `a` must not be zero, as both roots are divided by it.
bool QuadraticSolver(float a, float b, float c, float& x1, float& x2) {
    const float discriminant = b * b - 4 * a * c;
    if (discriminant < 0) {
        x1 = x2 = std::numeric_limits<float>::quiet_NaN();
        return false;
    }
    const float root = std::sqrt(discriminant);
    x1 = (root - b) / (2 * a);
    x2 = (-b - root) / (2 * a);
    return true;
}

Vector2 RandomVector2(Vector2 minimum, Vector2 maximum) {
    return {Random::Range(minimum.x, maximum.x), Random::Range(minimum.y, maximum.y)};
}

Vector3 RandomVector3(Vector3 minimum, Vector3 maximum) {
    Vector3 vector(0);
    Vector3Extentions::Random(vector, minimum, maximum);
    return vector;
}

Vector2 RandomPointOnCircle(float circleRadius) {
    return DegreesToVector2(Random::Range(0.0f, 360.0f)) * circleRadius;
}

Vector3 RandomPointOnSphere(float sphereRadius) {
    // Slices of a sphere that are equally thick have equal areas, so the height may be drawn evenly.
    const float height = Random::Range(-1.0f, 1.0f);
    // The circle at that height has radius sqrt(1 - height²), for instance 0.8 at 0.6, which keeps
    // the point at distance 1 before scaling.
    return Vector3(RandomPointOnCircle(std::sqrt(1 - height * height)), height) * sphereRadius;
}

int RollADice(int numberOfSides) {
    return Random::Range(0, numberOfSides) + 1;
}

bool Chance(int percent) {
    return Random::Range(0, 100) < percent;
}

float Oscellate(float value) {
    // Starts at 0, peaks at 1 for 0.5 and is back at 0 for 1, then repeats.
    return (1 - std::cos(2 * kPi * value)) / 2;
}

float Oscellate(float value, float min, float max) {
    return engine::Lerp(min, max, Oscellate(value));
}

float LinearMultipler(float normalizedValue, float strength) {
    // Symmetric in ratio around 0.5, where the result is 1. A strength of 3 gives 0.25 at 0, 2 at
    // 0.75 and 4 at 1.
    return std::pow(strength + 1, 2 * normalizedValue - 1);
}

float HashString(std::string_view sourceString) {
    // FNV-1a, since the standard hash differs between libraries.
    std::uint32_t hash = 2166136261U;
    for (const char character : sourceString) {
        // Plain char may be signed; without the cast, bytes above 127 would hash differently
        // between platforms.
        hash = (hash ^ static_cast<unsigned char>(character)) * 16777619U;
    }
    return static_cast<float>(std::abs(std::cos(hash)));
}

double SmoothDampPowerCurveD(double current, double target, float& scaleSpeed, float smoothTime, float maxSpeed,
                             float deltaTime) {
    const float gameTime = deltaTime == -1 ? Time::Delta() : deltaTime;
    // Falls back to unscaled time when no game time passes, so the motion goes on while the game
    // is paused. An explicit deltaTime of 0 does the same.
    const float step = gameTime == 0 ? Time::UnscaledDelta() : gameTime;
    // Damps the number of doublings left to the target, so that growth looks even in ratio: from
    // 10 to 80 there are 3, and with 1 left the result is 40. Both values must be nonzero and of
    // the same sign.
    const auto doublings = static_cast<float>(std::log2(target / current));
    return target / std::exp2(double{SmoothDamp(doublings, 0, scaleSpeed, smoothTime, maxSpeed, step)});
}

}  // namespace Tolva::Helpers::MathHelper
