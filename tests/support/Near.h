/*
 * Comparisons with a tolerance for vectors, rotations and colours, which print the actual value on
 * failure, and a check for the exact text of an exception.
 */
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

inline testing::AssertionResult Near(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
    return testing::AssertionResult(glm::distance(actual, expected) <= tolerance)
           << fmt::format("it is ({}, {}, {})", actual.x, actual.y, actual.z);
}

/* Compares where forward and up end up, not the four numbers, because a quaternion and its
   negative are the same rotation. */
inline testing::AssertionResult Near(engine::Quaternion actual, engine::Quaternion expected, float tolerance = 1e-3f) {
    const auto forward = Near(actual * engine::kForward, expected * engine::kForward, tolerance);
    return forward ? Near(actual * engine::kUp, expected * engine::kUp, tolerance) : forward;
}

inline testing::AssertionResult Near(engine::Color actual, engine::Color expected, float tolerance = 1e-4f) {
    const engine::Color off = actual - expected;
    return testing::AssertionResult(glm::length(engine::Vector4(off.r, off.g, off.b, off.a)) <= tolerance)
           << fmt::format("it is ({}, {}, {}, {})", actual.r, actual.g, actual.b, actual.a);
}

/* The whole message has to match, not just a part of it. */
#define EXPECT_FAILS_WITH(statement, message) \
    EXPECT_THAT([&] { static_cast<void>(statement); }, testing::ThrowsMessage<std::exception>(testing::StrEq(message)))
