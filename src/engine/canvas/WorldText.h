// One line of text that stands in the 3D world, centred on its object, facing the viewer and drawn over the meshes.
// Any number of them cost one draw call.
#pragma once

#include "engine/canvas/TextLayout.h"
#include "engine/graphics/Renderer.h"

namespace engine {

class WorldText final : public Renderer {
public:
    Color color = kWhite;
    // In the object's own units.
    float size = 1;
    // A share of the size, up to about 0.14.
    float outline = 0;
    Color outlineColor = kBlack;
    // Slides inward, where it would otherwise be cut off by a side of the display.
    bool staysInView = false;

    const std::string& GetText() const { return layout.Source(); }
    void SetText(std::string_view text) { layout.SetSource(text); }

    void Draw(View& view) const override;

private:
    mutable TextLayout layout;
};

}  // namespace engine
