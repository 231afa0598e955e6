// The quads of a laid-out text, for the canvas and the world alike.
#pragma once

#include "engine/canvas/TextLayout.h"
#include "engine/canvas/paint/Fonts.h"

namespace engine {

struct LetterQuad {
    // Of the character in the layout.
    std::size_t index = 0;
    Rect area;
    AtlasRegion region;
    Color color;
    float edge = 0;
};

struct Lettering {
    Color color;
    float outline = 0;
    Color outlineColor;
    // The room that a smooth edge needs, in the layout's units.
    float fringe = 0;

    // All the outlines come before the letters, so that none covers its neighbour.
    template <class Visitor>
    void ForEachQuad(const TextLayout& layout, Visitor visit) const {
        if (outline > 0) {
            const Color faded = outlineColor.WithAlpha(outlineColor.a * color.a);
            Pass(layout, outline, visit, [faded](const PlacedGlyph&) { return faded; });
        }
        Pass(layout, kWeight, visit,
             [this](const PlacedGlyph& placed) { return placed.color.value_or(color).WithAlpha(color.a); });
    }

private:
    // The typeface's boldest cut is still a little thin for a toy.
    static constexpr float kWeight = 0.011f;

    template <class Visitor, class Colorist>
    void Pass(const TextLayout& layout, float grown, Visitor& visit, Colorist colorOf) const {
        const float size = layout.FittedSize();
        for (std::size_t index = 0; index < layout.Glyphs().size(); ++index) {
            const PlacedGlyph& placed = layout.Glyphs()[index];
            if (placed.glyph->region.texture) {
                const Glyph shown = placed.glyph->Trimmed(grown + fringe / size);
                const Rect area{placed.pen + shown.bounds.min * size, placed.pen + shown.bounds.max * size};
                visit(LetterQuad{index, area, shown.region, colorOf(placed), Glyph::EdgeAt(grown)});
            }
        }
    }
};

}  // namespace engine
