// The application's one generator. The same seed gives the same numbers on every machine.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Math.h"

namespace engine::Random {

void Seed(std::uint32_t seed);
// Runs `draw` under a seed of its own. The usual sequence then goes on as if nothing had been drawn.
void WithSeed(std::uint32_t seed, const std::function<void()>& draw);

// From `min` up to but not including `max`; `min` when the two are equal.
int Range(int min, int max);
// From `min` to `max`, both included.
float Range(float min, float max);
// From 0 to 1, both included.
float Value();
Vector3 InsideUnitSphere();

}  // namespace engine::Random
