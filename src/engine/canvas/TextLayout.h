// Sets a string into a box. `<color=name>` or `<color=#rrggbb>` colours what follows, up to `</color>` or the end.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

struct Glyph;

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    float size = 48;
    // The text shrinks as far as this to fit its box; 0 keeps the size fixed.
    float minSize = 0;
    TextAlign align = TextAlign::Center;
    // Whether lines also break at blanks.
    bool wrap = false;
    float lineSpacing = 1.2f;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// One character as it is shown; blanks count, markup does not.
struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    char32_t character = 0;
    // Where it stands on the base line.
    Vector2 pen{0};
    // Unless marked up, the character has the text's own colour.
    std::optional<Color> color;
};

class TextLayout {
public:
    const std::string& Source() const { return source; }
    // Allocates nothing once a string as long has been held.
    void SetSource(std::string_view text);
    std::string WithoutMarkup() const;

    // Costs nothing while the string and the arguments stay the same. `lead` is room kept before the first
    // character, as a multiple of the size.
    void Arrange(const TextStyle& style, const Rect& box, float lead = 0);

    // These describe the last arrangement.
    std::span<const PlacedGlyph> Glyphs() const { return glyphs; }
    float FittedSize() const { return fittedSize; }
    // The middle of the first line's left end, where the lead starts.
    Vector2 Start() const { return start; }

private:
    struct Request {
        TextStyle style;
        Rect box;
        float lead = 0;

        friend bool operator==(const Request&, const Request&) = default;
    };

    // The characters before `end`, and their width as a multiple of the size.
    struct Line {
        std::size_t end = 0;
        float width = 0;
    };

    void ReadGlyphs();
    Line MeasureLine(std::size_t first, float size) const;
    Vector2 Extent(float size) const;
    float LargestSizeThatFits() const;
    void PlaceLines();

    std::string source;
    std::vector<PlacedGlyph> glyphs;
    Request request;
    bool stale = true;
    float fittedSize = 0;
    Vector2 start{0};
};

}  // namespace engine
