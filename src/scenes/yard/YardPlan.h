// Where everything stands in the yard, and its physics layers. The lawn is at y = 0, and +z is up the screen.
#pragma once

#include "engine/math/Math.h"

namespace YardPlan {

using engine::Vector3;

inline constexpr float kFenceSide = 5;
inline constexpr float kFenceFront = -7.5f;
inline constexpr float kFenceBack = 9.5f;

inline constexpr Vector3 kStart{0, 0, 0};
inline constexpr Vector3 kDepot{-2.8f, 0, 6.7f};
inline constexpr Vector3 kAppleTree{-3.4f, 0, 8.4f};
inline constexpr Vector3 kHouse{2.3f, 0, 7.5f};
inline constexpr engine::Vector2 kPlotSize{4.7f, 3.2f};
inline constexpr Vector3 kIntake{-3.8f, 0, -1.7f};
inline constexpr Vector3 kPress{-0.8f, 0, -5.9f};
inline constexpr Vector3 kTray{3.6f, 0, -5.9f};

inline constexpr float kPadSize = 1.7f;
inline constexpr Vector3 kPickUpPad{-2.8f, 0, 4.6f};
inline constexpr Vector3 kUnloadPad{-1.9f, 0, -1.7f};
inline constexpr Vector3 kCollectPad{3.2f, 0, -2.9f};
inline constexpr Vector3 kBuildPad{2.3f, 0, 4.6f};
inline constexpr Vector3 kSpeedPad{3.2f, 0, 0.9f};
inline constexpr Vector3 kCarryPad{-3.2f, 0, 1.6f};

}  // namespace YardPlan

namespace YardLayer {

enum : int {
    kLawn = 8,
    kPath,
    // Ground that cannot be walked on.
    kOffLimits,
    kPlayer,
    kZone,
    // An item is loose or held, and each of the four has one kind of trigger that notices it.
    kLooseCrate,
    kHands,
    kLooseCoin,
    kPurse,
    kHeldCrate,
    kPress,
    kHeldCoin,
    kChute,
};

}  // namespace YardLayer
