// The web colours and two of the studio's own, by name and by index, and ways to blend colours.
#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Tolva::Helpers::Colors {

using engine::Color;

// Decides what the original is blended into with the target; the lerpAmount given to Colorize is a
// separate matter, saying how far towards that blend the result goes.
enum class ColoringMode { Tint, Multiply, Replace, ReplaceKeepAlpha, Add };

// White for an index outside the table.
Color GetColorAt(int index);
// "Unknown" for an index outside the table.
std::string_view GetColorNameAt(int index);
// Returned by value, so the caller owns the list and may sort or change it without touching the
// colours here. Keep the result instead of calling this in a loop, since a vector is handed over
// each time.
std::vector<Color> GetAllColors();

// One of the named colours.
Color RandomColor();
// Each channel lies between those of `min` and `max`; the first colour plays no part.
Color RandomColor(Color color, Color min, Color max);

// Goes `lerpAmount` of the way from the original to its blend with the target. Channels are not clamped.
Color Colorize(Color originalColor, Color targetColor, ColoringMode coloringMode, float lerpAmount = 1);

// The digits are red, green and blue, two each: 0xF0F8FF is 240, 248, 255. Being inline, each
// constant is one object shared by all sources that include this header, and being constexpr it
// needs no set-up at start, so other static data may use it.
inline constexpr Color AliceBlue = Color::Hex(0xF0F8FF);
inline constexpr Color AntiqueWhite = Color::Hex(0xFAEBD7);
// Same value as Cyan, so a search by value cannot tell the two names apart.
inline constexpr Color Aqua = Color::Hex(0x00FFFF);
inline constexpr Color Aquamarine = Color::Hex(0x7FFFD4);
inline constexpr Color Azure = Color::Hex(0xF0FFFF);
inline constexpr Color Beige = Color::Hex(0xF5F5DC);
// One of the two that are not web colours: full red with 24 of green, a little warmer than Red,
// which has none.
inline constexpr Color BestRed = Color::Hex(0xFF1800);
inline constexpr Color Bisque = Color::Hex(0xFFE4C4);
inline constexpr Color Black = Color::Hex(0x000000);
inline constexpr Color BlanchedAlmond = Color::Hex(0xFFEBCD);
inline constexpr Color Blue = Color::Hex(0x0000FF);
inline constexpr Color BlueViolet = Color::Hex(0x8A2BE2);
inline constexpr Color Brown = Color::Hex(0xA52A2A);
inline constexpr Color Burlywood = Color::Hex(0xDEB887);
inline constexpr Color CadetBlue = Color::Hex(0x5F9EA0);
inline constexpr Color Chartreuse = Color::Hex(0x7FFF00);
inline constexpr Color Chocolate = Color::Hex(0xD2691E);
inline constexpr Color Coral = Color::Hex(0xFF7F50);
inline constexpr Color CornflowerBlue = Color::Hex(0x6495ED);
inline constexpr Color Cornsilk = Color::Hex(0xFFF8DC);
inline constexpr Color Crimson = Color::Hex(0xDC143C);
inline constexpr Color Cyan = Color::Hex(0x00FFFF);
// Slightly brighter than Navy: 139 of blue against 128.
inline constexpr Color DarkBlue = Color::Hex(0x00008B);
inline constexpr Color DarkCyan = Color::Hex(0x008B8B);
inline constexpr Color DarkGoldenrod = Color::Hex(0xB8860B);
// Lighter than Gray despite the name: 169 in each channel against 128. The web colours define it
// so, and swapping the two would break that match.
inline constexpr Color DarkGray = Color::Hex(0xA9A9A9);
// Green at 100, a step below Green at 128; full green is Lime.
inline constexpr Color DarkGreen = Color::Hex(0x006400);
inline constexpr Color DarkKhaki = Color::Hex(0xBDB76B);
inline constexpr Color DarkMagenta = Color::Hex(0x8B008B);
inline constexpr Color DarkOliveGreen = Color::Hex(0x556B2F);
inline constexpr Color DarkOrange = Color::Hex(0xFF8C00);
inline constexpr Color DarkOrchid = Color::Hex(0x9932CC);
// Brighter than Maroon, with 139 of red against 128.
inline constexpr Color DarkRed = Color::Hex(0x8B0000);
inline constexpr Color DarkSalmon = Color::Hex(0xE9967A);
// Paler than SeaGreen despite the name: 143, 188, 143 against 46, 139, 87.
inline constexpr Color DarkSeaGreen = Color::Hex(0x8FBC8F);
inline constexpr Color DarkSlateBlue = Color::Hex(0x483D8B);
inline constexpr Color DarkSlateGray = Color::Hex(0x2F4F4F);
inline constexpr Color DarkTurquoise = Color::Hex(0x00CED1);
inline constexpr Color DarkViolet = Color::Hex(0x9400D3);
inline constexpr Color DeepPink = Color::Hex(0xFF1493);
inline constexpr Color DeepSkyBlue = Color::Hex(0x00BFFF);
// The darkest neutral grey here at 105. Upwards follow Gray at 128, DarkGray at 169, Silver at
// 192, LightGray at 211, Gainsboro at 220 and WhiteSmoke at 245.
inline constexpr Color DimGray = Color::Hex(0x696969);
inline constexpr Color DodgerBlue = Color::Hex(0x1E90FF);
inline constexpr Color FireBrick = Color::Hex(0xB22222);
inline constexpr Color FloralWhite = Color::Hex(0xFFFAF0);
inline constexpr Color ForestGreen = Color::Hex(0x228B22);
// Same value as Magenta; a change to one must be made to the other to keep them equal.
inline constexpr Color Fuchsia = Color::Hex(0xFF00FF);
inline constexpr Color Gainsboro = Color::Hex(0xDCDCDC);
inline constexpr Color GhostWhite = Color::Hex(0xF8F8FF);
inline constexpr Color Gold = Color::Hex(0xFFD700);
inline constexpr Color Goldenrod = Color::Hex(0xDAA520);
inline constexpr Color Gray = Color::Hex(0x808080);
// The web's Green is only half strength, 128 of 255. Use Lime where the pure green channel is
// wanted, for instance as the counterpart of Red and Blue.
inline constexpr Color Green = Color::Hex(0x008000);
inline constexpr Color GreenYellow = Color::Hex(0xADFF2F);
inline constexpr Color Honeydew = Color::Hex(0xF0FFF0);
inline constexpr Color HotPink = Color::Hex(0xFF69B4);
inline constexpr Color IndianRed = Color::Hex(0xCD5C5C);
inline constexpr Color Indigo = Color::Hex(0x4B0082);
inline constexpr Color Ivory = Color::Hex(0xFFFFF0);
inline constexpr Color Khaki = Color::Hex(0xF0E68C);
inline constexpr Color Lavender = Color::Hex(0xE6E6FA);
inline constexpr Color Lavenderblush = Color::Hex(0xFFF0F5);
inline constexpr Color LawnGreen = Color::Hex(0x7CFC00);
inline constexpr Color LemonChiffon = Color::Hex(0xFFFACD);
inline constexpr Color LightBlue = Color::Hex(0xADD8E6);
inline constexpr Color LightCoral = Color::Hex(0xF08080);
inline constexpr Color LightCyan = Color::Hex(0xE0FFFF);
inline constexpr Color LightGoldenodYellow = Color::Hex(0xFAFAD2);
inline constexpr Color LightGray = Color::Hex(0xD3D3D3);
inline constexpr Color LightGreen = Color::Hex(0x90EE90);
// A little deeper than Pink despite the name: 182 of green and 193 of blue, where Pink has 192 and
// 203.
inline constexpr Color LightPink = Color::Hex(0xFFB6C1);
inline constexpr Color LightSalmon = Color::Hex(0xFFA07A);
inline constexpr Color LightSeaGreen = Color::Hex(0x20B2AA);
inline constexpr Color LightSkyBlue = Color::Hex(0x87CEFA);
inline constexpr Color LightSlateGray = Color::Hex(0x778899);
inline constexpr Color LightSteelBlue = Color::Hex(0xB0C4DE);
inline constexpr Color LightYellow = Color::Hex(0xFFFFE0);
// Pure green at full strength, the true partner of Red and Blue.
inline constexpr Color Lime = Color::Hex(0x00FF00);
inline constexpr Color LimeGreen = Color::Hex(0x32CD32);
inline constexpr Color Linen = Color::Hex(0xFAF0E6);
inline constexpr Color Magenta = Color::Hex(0xFF00FF);
// Red at half strength, 128; Olive, Navy, Purple and Teal are likewise built from channels of 128
// and 0.
inline constexpr Color Maroon = Color::Hex(0x800000);
inline constexpr Color MediumAquamarine = Color::Hex(0x66CDAA);
inline constexpr Color MediumBlue = Color::Hex(0x0000CD);
inline constexpr Color MediumOrchid = Color::Hex(0xBA55D3);
inline constexpr Color MediumPurple = Color::Hex(0x9370DB);
inline constexpr Color MediumSeaGreen = Color::Hex(0x3CB371);
inline constexpr Color MediumSlateBlue = Color::Hex(0x7B68EE);
inline constexpr Color MediumSpringGreen = Color::Hex(0x00FA9A);
inline constexpr Color MediumTurquoise = Color::Hex(0x48D1CC);
inline constexpr Color MediumVioletRed = Color::Hex(0xC71585);
inline constexpr Color MidnightBlue = Color::Hex(0x191970);
inline constexpr Color Mintcream = Color::Hex(0xF5FFFA);
inline constexpr Color MistyRose = Color::Hex(0xFFE4E1);
inline constexpr Color Moccasin = Color::Hex(0xFFE4B5);
inline constexpr Color NavajoWhite = Color::Hex(0xFFDEAD);
inline constexpr Color Navy = Color::Hex(0x000080);
inline constexpr Color OldLace = Color::Hex(0xFDF5E6);
// Yellow at half strength: 128 of red and green.
inline constexpr Color Olive = Color::Hex(0x808000);
inline constexpr Color Olivedrab = Color::Hex(0x6B8E23);
inline constexpr Color Orange = Color::Hex(0xFFA500);
inline constexpr Color Orangered = Color::Hex(0xFF4500);
inline constexpr Color Orchid = Color::Hex(0xDA70D6);
inline constexpr Color PaleGoldenrod = Color::Hex(0xEEE8AA);
inline constexpr Color PaleGreen = Color::Hex(0x98FB98);
inline constexpr Color PaleTurquoise = Color::Hex(0xAFEEEE);
inline constexpr Color PaleVioletred = Color::Hex(0xDB7093);
inline constexpr Color PapayaWhip = Color::Hex(0xFFEFD5);
inline constexpr Color PeachPuff = Color::Hex(0xFFDAB9);
inline constexpr Color Peru = Color::Hex(0xCD853F);
inline constexpr Color Pink = Color::Hex(0xFFC0CB);
inline constexpr Color Plum = Color::Hex(0xDDA0DD);
inline constexpr Color PowderBlue = Color::Hex(0xB0E0E6);
// Magenta at half strength, 128 of red and blue, so a shade darker than DarkMagenta with its 139.
inline constexpr Color Purple = Color::Hex(0x800080);
inline constexpr Color Red = Color::Hex(0xFF0000);
// The other colour that is not from the web list, standing outside the alphabetical order of its
// neighbours. Its green of 196 puts it between Orange at 165 and Gold at 215.
inline constexpr Color HouseYellow = Color::Hex(0xFFC400);
inline constexpr Color RosyBrown = Color::Hex(0xBC8F8F);
inline constexpr Color RoyalBlue = Color::Hex(0x4169E1);
inline constexpr Color SaddleBrown = Color::Hex(0x8B4513);
inline constexpr Color Salmon = Color::Hex(0xFA8072);
inline constexpr Color SandyBrown = Color::Hex(0xF4A460);
inline constexpr Color SeaGreen = Color::Hex(0x2E8B57);
inline constexpr Color Seashell = Color::Hex(0xFFF5EE);
inline constexpr Color Sienna = Color::Hex(0xA0522D);
inline constexpr Color Silver = Color::Hex(0xC0C0C0);
inline constexpr Color SkyBlue = Color::Hex(0x87CEEB);
inline constexpr Color SlateBlue = Color::Hex(0x6A5ACD);
inline constexpr Color SlateGray = Color::Hex(0x708090);
inline constexpr Color Snow = Color::Hex(0xFFFAFA);
inline constexpr Color SpringGreen = Color::Hex(0x00FF7F);
inline constexpr Color SteelBlue = Color::Hex(0x4682B4);
inline constexpr Color Tan = Color::Hex(0xD2B48C);
// Cyan at half strength, 128, and so slightly darker than DarkCyan at 139.
inline constexpr Color Teal = Color::Hex(0x008080);
inline constexpr Color Thistle = Color::Hex(0xD8BFD8);
inline constexpr Color Tomato = Color::Hex(0xFF6347);
inline constexpr Color Turquoise = Color::Hex(0x40E0D0);
inline constexpr Color Violet = Color::Hex(0xEE82EE);
inline constexpr Color Wheat = Color::Hex(0xF5DEB3);
// Also what GetColorAt gives for an index outside the table, so a white result alone does not
// prove that the index was valid; GetColorNameAt tells the cases apart by answering "Unknown".
inline constexpr Color White = Color::Hex(0xFFFFFF);
inline constexpr Color WhiteSmoke = Color::Hex(0xF5F5F5);
inline constexpr Color Yellow = Color::Hex(0xFFFF00);
inline constexpr Color YellowGreen = Color::Hex(0x9ACD32);

}  // namespace Tolva::Helpers::Colors
