// Small numeric functions. Angles are degrees unless a name says radians. A span of zero divides by zero, as floats do.
#pragma once

#include <concepts>
#include <span>
#include <string_view>

#include "engine/graphics/Texture.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace Tolva::Helpers::MathHelper {

using Color32 = engine::Pixel;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// The share of a distance that is left after `deltaTime`, when each sixtieth of a second removes the share `rate`.
float LerpRate(float rate, float deltaTime);

// Smoothing that does not depend on how the time is cut into frames, for floats, vectors and colours.
template <class T>
requires(!std::integral<T>) T Lerp(const T& value, const T& target, float rate, float deltaTime) {
    return deltaTime == 0 ? value : engine::Lerp(target, value, LerpRate(rate, deltaTime));
}
Quaternion Lerp(Quaternion value, Quaternion target, float rate, float deltaTime);
Color32 Lerp(Color32 value, Color32 target, float rate, float deltaTime);

// Each goes from `a` toward its blend with `b`.
float LerpAdditive(float a, float b, float lerp);
float LerpMultiply(float a, float b, float lerp);
float LerpScreen(float a, float b, float lerp);
float LerpOverlay(float a, float b, float lerp);
float LerpLighten(float a, float b, float lerp);
float LerpDarken(float a, float b, float lerp);
float LerpDifference(float a, float b, float lerp);
double LerpD(double v1, double v2, double lerp);

float Clamp(float value, float min, float max, bool clampMin, bool clampMax);
double Clamp(double x, double min, double max);
float Clamp0Infinity(float value);
int Clamp0Infinity(int value);
float Clamp1Infinity(float value);
int Clamp1Infinity(int value);
// Throws for not-a-number, which has no sign.
float ClampMagnitude(float value, float unsignedMax);
float ClampAngle(float angle, float minimumAngle, float maximumAngle);
double InverseLerp(double a, double b, double val);
float InverseLerpUnclamped(float from, float to, float value);
// A trapezoid that rises from `a` to `b` and falls from `c` to `d`.
float DoubleInverseLerp(float a, float b, float c, float d, float value);
// From the range a..b to the range c..d.
float Remap(float x, float a, float b, float c, float d);
float Approach(float from, float to, float amount);

// Wraps into min..max; a value on either end stays there.
float RepeatInclusive(float val, float min, float max);
// Throws when there is something to wrap and the span is zero. As for floats, `min` may lie above `max`.
int RepeatInclusive(int val, int min, int max);
// Wraps into a..b; `b` itself becomes `a`.
float RepeatInRange(float a, float b, float val);
// The shortest signed step from `val` to `target` on the cycle a..b.
float DeltaRepeating(float a, float b, float val, float target);
float WrapDegrees(float degrees);
float ClampDegrees(float degrees, float min, float max);
float LerpAngleUnclamped(float a, float b, float t);

bool NearlyEqual(float a, float b, float maxDifference);
float Difference(float a, float b);
int Difference(int a, int b);
float LargestDifference(std::span<const float> values);
// Both give -1 for no values.
float Min(std::span<const float> values);
float Max(std::span<const float> values);
// Wraps on overflow.
int Sum(std::span<const int> thingsToAdd);

// The next multiple of a half toward zero: 1.9 gives 1.5.
float RoundToNearestHalf(float a);
Vector3 RoundVector3(Vector3 vector);
float RoundToDecimal(float value, int numberOfDecimals);
// A tie goes to the smaller or the larger candidate as asked, but to the earlier one when `value` is negative.
float RoundToClosest(float value, std::span<const float> possibleValues, bool pickSmallestDistance = false);

float DegreesFromRange(float val, float max);
float RadiansFromRange(float val, float max);
// Clockwise from +y.
Vector2 DegreesToVector2(float degrees);
Vector2 RadiansToVector2(float radians);
// Level with the ground, from +z toward +x.
Vector3 DirectionFromAngle(float angle, float additionalAngle);
// Upright, from +x toward +y.
Vector3 DirectionFromAngle2D(float angle, float additionalAngle);
// The point of the unit square's outline in that direction.
Vector2 CircleToSquare(float radians);
Vector2 RotateVector2(Vector2 vector, float angle);
// Turns in the xy plane; the result's z is zero.
Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, float angle);
Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 eulerAngles);
Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Quaternion quaternion);
// Clockwise from the first to the second, within 0..360.
float AngleBetween(Vector2 vectorA, Vector2 vectorB);

// The line ends at its two points.
Vector3 ProjectPointOnLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd);
float DistanceBetweenPointAndLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd);
Vector2 Vector3ToVector2(Vector3 target);
Vector3 Vector2ToVector3(Vector2 target, float newZValue = 0);
// False, with both roots not-a-number, when there is no real root.
bool QuadraticSolver(float a, float b, float c, float& x1, float& x2);

Vector2 RandomVector2(Vector2 minimum, Vector2 maximum);
Vector3 RandomVector3(Vector3 minimum, Vector3 maximum);
Vector2 RandomPointOnCircle(float circleRadius);
Vector3 RandomPointOnSphere(float sphereRadius);
int RollADice(int numberOfSides);
bool Chance(int percent);

// A wave that is lowest at whole numbers and highest at halves.
float Oscellate(float value);
float Oscellate(float value, float min, float max);
// 1 in the middle, and `strength` + 1 times less or more at the two ends.
float LinearMultipler(float normalizedValue, float strength);
// Within 0..1, and the same for the same text on every machine.
float HashString(std::string_view sourceString);
// Shrinks the ratio of `current` to `target` smoothly. A `deltaTime` of -1 stands for the frame time, and real time
// takes over when that is zero.
double SmoothDampPowerCurveD(double current, double target, float& scaleSpeed, float smoothTime, float maxSpeed,
                             float deltaTime = -1);

}  // namespace Tolva::Helpers::MathHelper
