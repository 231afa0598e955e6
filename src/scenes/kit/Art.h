// The sprites that every screen shares.
#pragma once

#include <string>

#include "engine/canvas/Sprite.h"
#include "scenes/kit/Theme.h"

// What a surface means: green buys, purple is an offer, blue selects, grey is out of reach.
enum class Tone { Green, Purple, Blue, Red, Orange, Grey, Paper, Mist };

namespace Art {

engine::Color ColorOf(Tone tone);
// A livelier shade, for symbols and art but not for text.
engine::Color BrightOf(Tone tone);
// The colour of text and icons on that tone.
engine::Color InkOn(Tone tone);

// The raised face of a button.
engine::Sprite Slab(Tone tone, float radius = Theme::kRadius);
// Paper that floats over a soft shadow.
engine::Sprite Card(float radius = Theme::kRadius);
// Flat and white, to be tinted by the image; the second is only the line around it.
engine::Sprite Rounded(float radius = Theme::kRadius);
engine::Sprite Frame(float thickness, float radius = Theme::kRadius);

// In full colour.
engine::Sprite Coin();
engine::Sprite CoinPile();
engine::Sprite Ticket();
engine::Sprite Star();
engine::Sprite Ball(engine::Color color);
// A symbol of the icon font on a glossy disc.
engine::Sprite Medal(std::string icon, engine::Color color);

// White, to be tinted. The first is the sign for "watch an advertisement".
engine::Sprite AdMark();
engine::Sprite Glow();
engine::Sprite Rays();

}  // namespace Art
