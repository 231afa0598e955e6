/*
 * Computes each easing curve as a pure function of t. The power, expo, circ and back families
 * define only the In form: mirroring it gives Out, and two half-size copies joined at t = 0.5 give
 * InOut. Elastic and bounce start from their Out form instead, and the sines are written out
 * directly.
 */
#include "playfield/EasingFunctions.h"

#include <cmath>
#include <numbers>

namespace EasingFunctions {
namespace {

constexpr double kHalfTurn = std::numbers::pi;
// The sines ease every ball in every frame, where single precision is plenty and much quicker.
constexpr float kHalfTurnF = std::numbers::pi_v<float>;

using Curve = float (*)(float);

float Mirrored(Curve curve, float t) {
    return 1 - curve(1 - t);
}

// The second half is the first turned about the middle. InQuad at 0.75 gives 1 - 0.5 * 0.5 * 0.5 =
// 0.875.
float InThenOut(Curve in, float t) {
    return t < 0.5f ? in(2 * t) * 0.5f : 1 - in(2 * (1 - t)) * 0.5f;
}

}  // namespace

float Linear(float t) {
    return t;
}

float InQuad(float t) {
    return t * t;
}

float OutQuad(float t) {
    return Mirrored(InQuad, t);
}

float InOutQuad(float t) {
    return InThenOut(InQuad, t);
}

float InCubic(float t) {
    return t * t * t;
}

float OutCubic(float t) {
    return Mirrored(InCubic, t);
}

float InOutCubic(float t) {
    return InThenOut(InCubic, t);
}

float InQuart(float t) {
    return t * t * t * t;
}

float OutQuart(float t) {
    return Mirrored(InQuart, t);
}

float InOutQuart(float t) {
    return InThenOut(InQuart, t);
}

float InQuint(float t) {
    return t * t * t * t * t;
}

float OutQuint(float t) {
    return Mirrored(InQuint, t);
}

float InOutQuint(float t) {
    return InThenOut(InQuint, t);
}

float InSine(float t) {
    return -std::cos(t * kHalfTurnF * 0.5f);
}

// Mirroring InSine would not do here: as that starts at -1, the result would run from 1 to 2.
float OutSine(float t) {
    return std::sin(t * kHalfTurnF * 0.5f);
}

float InOutSine(float t) {
    return (std::cos(t * kHalfTurnF) - 1) * -0.5f;
}

float InExpo(float t) {
    return static_cast<float>(std::exp2((t - 1.0) * 10));
}

float OutExpo(float t) {
    return Mirrored(InExpo, t);
}

float InOutExpo(float t) {
    return InThenOut(InExpo, t);
}

// Beyond 1 the root has a negative argument and the result is NaN.
float InCirc(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float OutCirc(float t) {
    return Mirrored(InCirc, t);
}

float InOutCirc(float t) {
    return InThenOut(InCirc, t);
}

float InElastic(float t) {
    return Mirrored(OutElastic, t);
}

// The shift of 0.075 is a quarter of the 0.3 period, so the sine is -1 at t = 0 and the curve
// starts at 0. It ends near 1.0005.
float OutElastic(float t) {
    const auto swing = static_cast<float>(std::sin((t - 0.075) * 2 * kHalfTurn / 0.3));
    return 1 + swing * static_cast<float>(std::exp2(-10.0 * t));
}

float InOutElastic(float t) {
    return InThenOut(InElastic, t);
}

// The factors differ by 1, so the curve ends at 1. It is negative until t is about 0.63.
float InBack(float t) {
    return t * t * (2.70158f * t - 1.70158f);
}

float OutBack(float t) {
    return Mirrored(InBack, t);
}

float InOutBack(float t) {
    return InThenOut(InBack, t);
}

float InBounce(float t) {
    return Mirrored(OutBounce, t);
}

float OutBounce(float t) {
    // Neighbouring arcs meet at height 1, and the last also ends there; between them the curve
    // dips to 0.75, 0.9375 and 0.984375.
    const auto arc = [t](float center, float floor) { return 7.5625f * (t - center) * (t - center) + floor; };
    if (t < 0.36363637f) {
        return arc(0, 0);
    }
    if (t < 0.72727275f) {
        return arc(0.54545456f, 0.75f);
    }
    return t < 0.9090909090909091 ? arc(0.8181818f, 0.9375f) : arc(0.95454544f, 0.984375f);
}

float InOutBounce(float t) {
    return InThenOut(InBounce, t);
}

}  // namespace EasingFunctions
