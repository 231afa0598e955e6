// Patterns wrapped round a mesh's origin. All of them share one sheet, so they cost no draw calls.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/graphics/Texture.h"

namespace engine {

// A place on the sheet. The first is bare.
struct Skin {
    int tile = 0;
};

// Reached through Shared<SkinSheet>().
class SkinSheet {
public:
    static constexpr int kTileSize = 128;
    static constexpr int kTilesAcross = 8;

    // The colour in a unit direction from the origin. It covers the material's colour as far as its alpha says, so
    // one skin can serve balls of many colours.
    using Painter = std::function<Color(Vector3 direction)>;

    // Paints only the first time a name is asked for. Throws std::length_error when the sheet's 63 places are taken.
    Skin Get(const std::string& name, const Painter& painter);

    // Colours are multiplied by their alpha. None until a skin has been painted.
    const Texture* GetTexture() const { return texture.get(); }

private:
    void Paint(Skin skin, const Painter& painter);

    std::map<std::string, Skin> skins;
    std::shared_ptr<Texture> texture;
};

}  // namespace engine
