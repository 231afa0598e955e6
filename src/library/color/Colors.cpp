/*
 * Looks up, lists and draws named colours from one constant table, and mixes a colour with a
 * target. Lookups by index go through a single helper that supplies a fallback, so a colour and
 * its name always come from the same entry. Colouring works in two steps: the mode first decides
 * the full-strength result, and the original is then moved towards it by the requested amount.
 * Nothing here changes the table.
 */
#include "library/color/Colors.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/math/Hsv.h"
#include "engine/math/Math.h"
#include "library/collections/ArrayExtentions.h"

using namespace engine;
using namespace Tolva::Extensions;

namespace Tolva::Helpers::Colors {
namespace {

// The name is a view of a string literal, so it stays valid for the whole run and can be handed
// out without a copy.
struct NamedColor {
    std::string_view name;
    Color color;
};

// A colour's place here is its index, which callers may have stored: add new ones at the end.
constexpr auto kTable = std::to_array<NamedColor>({
    {"AliceBlue", AliceBlue},
    {"AntiqueWhite", AntiqueWhite},
    {"Aqua", Aqua},
    {"Aquamarine", Aquamarine},
    {"Azure", Azure},
    {"Beige", Beige},
    {"BestRed", BestRed},
    {"Bisque", Bisque},
    {"Black", Black},
    {"BlanchedAlmond", BlanchedAlmond},
    {"Blue", Blue},
    {"BlueViolet", BlueViolet},
    {"Brown", Brown},
    {"Burlywood", Burlywood},
    {"CadetBlue", CadetBlue},
    {"Chartreuse", Chartreuse},
    {"Chocolate", Chocolate},
    {"Coral", Coral},
    {"CornflowerBlue", CornflowerBlue},
    {"Cornsilk", Cornsilk},
    {"Crimson", Crimson},
    {"Cyan", Cyan},
    {"DarkBlue", DarkBlue},
    {"DarkCyan", DarkCyan},
    {"DarkGoldenrod", DarkGoldenrod},
    {"DarkGray", DarkGray},
    {"DarkGreen", DarkGreen},
    {"DarkKhaki", DarkKhaki},
    {"DarkMagenta", DarkMagenta},
    {"DarkOliveGreen", DarkOliveGreen},
    {"DarkOrange", DarkOrange},
    {"DarkOrchid", DarkOrchid},
    {"DarkRed", DarkRed},
    {"DarkSalmon", DarkSalmon},
    {"DarkSeaGreen", DarkSeaGreen},
    {"DarkSlateBlue", DarkSlateBlue},
    {"DarkSlateGray", DarkSlateGray},
    {"DarkTurquoise", DarkTurquoise},
    {"DarkViolet", DarkViolet},
    {"DeepPink", DeepPink},
    {"DeepSkyBlue", DeepSkyBlue},
    {"DimGray", DimGray},
    {"DodgerBlue", DodgerBlue},
    {"FireBrick", FireBrick},
    {"FloralWhite", FloralWhite},
    {"ForestGreen", ForestGreen},
    {"Fuchsia", Fuchsia},
    {"Gainsboro", Gainsboro},
    {"GhostWhite", GhostWhite},
    {"Gold", Gold},
    {"Goldenrod", Goldenrod},
    {"Gray", Gray},
    {"Green", Green},
    {"GreenYellow", GreenYellow},
    {"Honeydew", Honeydew},
    {"HotPink", HotPink},
    {"IndianRed", IndianRed},
    {"Indigo", Indigo},
    {"Ivory", Ivory},
    {"Khaki", Khaki},
    {"Lavender", Lavender},
    {"Lavenderblush", Lavenderblush},
    {"LawnGreen", LawnGreen},
    {"LemonChiffon", LemonChiffon},
    {"LightBlue", LightBlue},
    {"LightCoral", LightCoral},
    {"LightCyan", LightCyan},
    {"LightGoldenodYellow", LightGoldenodYellow},
    {"LightGray", LightGray},
    {"LightGreen", LightGreen},
    {"LightPink", LightPink},
    {"LightSalmon", LightSalmon},
    {"LightSeaGreen", LightSeaGreen},
    {"LightSkyBlue", LightSkyBlue},
    {"LightSlateGray", LightSlateGray},
    {"LightSteelBlue", LightSteelBlue},
    {"LightYellow", LightYellow},
    {"Lime", Lime},
    {"LimeGreen", LimeGreen},
    {"Linen", Linen},
    {"Magenta", Magenta},
    {"Maroon", Maroon},
    {"MediumAquamarine", MediumAquamarine},
    {"MediumBlue", MediumBlue},
    {"MediumOrchid", MediumOrchid},
    {"MediumPurple", MediumPurple},
    {"MediumSeaGreen", MediumSeaGreen},
    {"MediumSlateBlue", MediumSlateBlue},
    {"MediumSpringGreen", MediumSpringGreen},
    {"MediumTurquoise", MediumTurquoise},
    {"MediumVioletRed", MediumVioletRed},
    {"MidnightBlue", MidnightBlue},
    {"Mintcream", Mintcream},
    {"MistyRose", MistyRose},
    {"Moccasin", Moccasin},
    {"NavajoWhite", NavajoWhite},
    {"Navy", Navy},
    {"OldLace", OldLace},
    {"Olive", Olive},
    {"Olivedrab", Olivedrab},
    {"Orange", Orange},
    {"Orangered", Orangered},
    {"Orchid", Orchid},
    {"PaleGoldenrod", PaleGoldenrod},
    {"PaleGreen", PaleGreen},
    {"PaleTurquoise", PaleTurquoise},
    {"PaleVioletred", PaleVioletred},
    {"PapayaWhip", PapayaWhip},
    {"PeachPuff", PeachPuff},
    {"Peru", Peru},
    {"Pink", Pink},
    {"Plum", Plum},
    {"PowderBlue", PowderBlue},
    {"Purple", Purple},
    {"Red", Red},
    {"HouseYellow", HouseYellow},
    {"RosyBrown", RosyBrown},
    {"RoyalBlue", RoyalBlue},
    {"SaddleBrown", SaddleBrown},
    {"Salmon", Salmon},
    {"SandyBrown", SandyBrown},
    {"SeaGreen", SeaGreen},
    {"Seashell", Seashell},
    {"Sienna", Sienna},
    {"Silver", Silver},
    {"SkyBlue", SkyBlue},
    {"SlateBlue", SlateBlue},
    {"SlateGray", SlateGray},
    {"Snow", Snow},
    {"SpringGreen", SpringGreen},
    {"SteelBlue", SteelBlue},
    {"Tan", Tan},
    {"Teal", Teal},
    {"Thistle", Thistle},
    {"Tomato", Tomato},
    {"Turquoise", Turquoise},
    {"Violet", Violet},
    {"Wheat", Wheat},
    {"White", White},
    {"WhiteSmoke", WhiteSmoke},
    {"Yellow", Yellow},
    {"YellowGreen", YellowGreen},
});

// A negative index or one past the end gives "Unknown" and white instead of throwing. The colour
// alone does not show this, since White is also a real entry; the name does.
NamedColor EntryAt(int index) {
    return ListExtentions::TryGetValue(kTable, index).value_or(NamedColor{"Unknown", White});
}

// Gives the result at full strength; Colorize decides how much of it is used. The modes also
// differ in what they do with alpha.
Color Blend(Color original, Color target, ColoringMode mode) {
    switch (mode) {
        case ColoringMode::Tint: {
            // Hue and saturation come from the target, while the two brightnesses are multiplied:
            // 0.5 for the original and 0.8 for the target give 0.4. The original's shading
            // survives, and black stays black.
            Hsv tinted = Hsv::From(target);
            tinted.value *= Hsv::From(original).value;
            // Alpha is multiplied as well, so two half-transparent colours give 0.25.
            return tinted.ToColor(original.a * target.a);
        }
        case ColoringMode::Multiply:
            return original * target;
        case ColoringMode::Replace:
            // Takes the target's alpha too, so an original that was transparent can become opaque.
            return target;
        case ColoringMode::ReplaceKeepAlpha:
            // Only the hue, saturation and brightness change; a faded original stays as faded as
            // it was.
            return target.WithAlpha(original.a);
        case ColoringMode::Add:
            // No limit is applied at this point, so bright colours can add up to more than a
            // channel's usual range unless the operator prevents it.
            return original + target;
    }
    // Reached only by a value that is none of the listed modes, such as a number cast to the
    // enumeration. Without a default case, compilers can warn when a new mode is not handled
    // above.
    return White;
}

}  // namespace

// Accepts any index; one outside the table gives white.
Color GetColorAt(int index) {
    return EntryAt(index).color;
}

std::string_view GetColorNameAt(int index) {
    return EntryAt(index).name;
}

// Picks the colour out of each entry into a new vector, which the caller owns and may change.
std::vector<Color> GetAllColors() {
    return ArrayExtentions::Select(kTable, &NamedColor::color);
}

// Gives one of the table's colours, whereas the overload with limits can give a shade that has no
// name.
Color RandomColor() {
    return ArrayExtentions::RandomValue(kTable).color;
}

// Each channel is drawn on its own between its two limits, so the result need not lie on a line
// between `min` and `max`. Braces fix the order of the draws as red, green, blue, alpha, which
// keeps a seeded sequence repeatable.
Color RandomColor(Color /*color*/, Color min, Color max) {
    return {Random::Range(min.r, max.r), Random::Range(min.g, max.g), Random::Range(min.b, max.b),
            Random::Range(min.a, max.a)};
}

// An amount of 0 keeps the original and 1 gives the full blend. With ReplaceKeepAlpha and 0.5, a
// red of 0.2 and a target red of 0.6 give 0.4.
Color Colorize(Color originalColor, Color targetColor, ColoringMode coloringMode, float lerpAmount) {
    return Lerp(originalColor, Blend(originalColor, targetColor, coloringMode), lerpAmount);
}

}  // namespace Tolva::Helpers::Colors
