// Text in a rectangle, sharp at any scale. It is laid out when drawn, and only after a change.
#pragma once

#include <optional>

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/TextLayout.h"

namespace engine {

class Text final : public Graphic {
public:
    TextStyle style;
    // A share of the size, up to about 0.14.
    float outline = 0;
    Color outlineColor = kBlack;
    // Of a copy of the letters just below them.
    Color shadowColor = kTransparent;
    // Stands before the first character, and is centred and shrunk with the text.
    Sprite icon;
    // When not set, a white icon takes the text's colour and a coloured one keeps its own.
    std::optional<Color> iconColor;
    // Moves the corners of the characters, four to each, for effects such as a wobble. May be short or empty.
    std::vector<Vector2> vertexOffsets;

    const std::string& GetText() const { return layout.Source(); }
    void SetText(std::string_view text) { layout.SetSource(text); }
    // What a player reads.
    std::string PlainText() const { return layout.WithoutMarkup(); }
    // Up to date with the text, the style and the rectangle.
    const TextLayout& Layout();

    void Paint(Painter& painter) override;

private:
    void PaintLayer(Painter& painter, Vector2 shift, std::optional<Color> shade) const;

    TextLayout layout;
};

}  // namespace engine
