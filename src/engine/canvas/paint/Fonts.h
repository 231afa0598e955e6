// The typeface and the icon font. A glyph is put into the atlas, as a distance field, when it is first asked for.
#pragma once

#include <memory>
#include <string_view>

#include "engine/canvas/paint/Atlas.h"

namespace engine {

// Lengths are multiples of the text's size, from the pen's place on the base line.
struct Glyph {
    // How far the field reaches beyond the contour.
    static constexpr float kReach = 10.0f / 64;

    // Has no texture when there is nothing to see.
    AtlasRegion region;
    // Of the whole field.
    Rect bounds;
    float advance = 0;

    // The glyph with no more than `margin` around its contour: clear pixels cost as much to draw as others.
    Glyph Trimmed(float margin) const;
    // The field's value at `outline` outside the contour.
    static constexpr float EdgeAt(float outline) { return 0.5f - outline / (2 * kReach); }
};

// Throws when a font file cannot be read. Glyphs stay where they are for as long as the fonts live.
class Fonts {
public:
    Fonts();
    ~Fonts();

    const Glyph& Letter(char32_t character);
    // Fills the square from (0, 0) to (1, 1). An unknown name logs a warning and shows nothing.
    const Glyph& Icon(std::string_view name);

private:
    struct Faces;

    std::unique_ptr<Faces> faces;
};

}  // namespace engine
