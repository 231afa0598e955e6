// Patterns wrapped round a mesh's origin. All of them share one sheet, so they cost no draw calls.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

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
    // one skin can serve balls of many colours. It is kept until the sheet is next drawn and then called from several
    // threads at once, so it must hold on to what it reads and change nothing.
    using Painter = std::function<Color(Vector3 direction)>;

    // Gives the skin its place the first time a name is asked for. Throws std::length_error when the sheet's 63 places
    // are taken.
    Skin Get(const std::string& name, const Painter& painter);

    // Paints the skins that have been asked for since it was last called, and gives the sheet, with its colours
    // multiplied by their alpha. None until a skin has been asked for.
    const Texture* GetTexture();

private:
    struct Unpainted {
        Skin skin;
        Painter painter;
    };

    void PaintWaiting();

    std::map<std::string, Skin> skins;
    // A scene asks for dozens of skins while it is built. They are painted together, the next time the sheet is drawn,
    // on several cores.
    std::vector<Unpainted> waiting;
    std::shared_ptr<Texture> texture;
};

}  // namespace engine
