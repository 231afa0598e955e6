// The things that are carried about the yard.
#pragma once

#include "engine/core/ObjectTemplate.h"

inline constexpr engine::Vector3 kCrateSpacing{0.72f, 0.46f, 0.72f};
inline constexpr engine::Vector3 kCoinSpacing{0.52f, 0.13f, 0.52f};

engine::ObjectTemplate CrateTemplate();
engine::ObjectTemplate CoinTemplate();
// Pooled and worth nothing: what the player is seen to throw at a station.
engine::ObjectTemplate ThrownCoinTemplate();
