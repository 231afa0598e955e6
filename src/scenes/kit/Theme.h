// The game's colours and measures. White on every strong tone, and ink on every pale one, reads at 4.5:1.
// Raised faces brighten toward the top, and keep 3:1 behind their large labels.
#pragma once

#include "engine/math/Color.h"

namespace Theme {

using engine::Color;

inline constexpr Color kInk = Color::Hex(0x20244A);
inline constexpr Color kSoftInk = Color::Hex(0x585E88);
inline constexpr Color kPaper = Color::Hex(0xFFFDF8);
// A row or a well on paper.
inline constexpr Color kMist = Color::Hex(0xECEEFA);
// The empty part of a bar on paper.
inline constexpr Color kTrack = Color::Hex(0xD3D7EE);
inline constexpr Color kBackdrop = Color::Hex(0x130E3C, 0.7f);

inline constexpr Color kGreen = Color::Hex(0x0F8640);
inline constexpr Color kPurple = Color::Hex(0x7A3FD9);
inline constexpr Color kBlue = Color::Hex(0x3D5BE0);
inline constexpr Color kRed = Color::Hex(0xD42A4C);
inline constexpr Color kOrange = Color::Hex(0xBF5406);
inline constexpr Color kGrey = Color::Hex(0x6E7391);

// Bright accents, for fills and art but not for text on paper.
inline constexpr Color kGold = Color::Hex(0xFFC92E);
inline constexpr Color kLime = Color::Hex(0x3ED074);
inline constexpr Color kCoral = Color::Hex(0xFF4F6D);

inline constexpr float kHugeText = 84;
inline constexpr float kTitleText = 62;
inline constexpr float kButtonText = 54;
inline constexpr float kBodyText = 44;
inline constexpr float kSmallText = 36;

inline constexpr float kTouchSize = 128;
inline constexpr float kMargin = 32;
inline constexpr float kGap = 24;
inline constexpr float kRadius = 40;
inline constexpr float kLip = 12;

}  // namespace Theme
