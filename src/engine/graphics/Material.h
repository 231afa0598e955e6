#pragma once

#include <memory>

#include "engine/graphics/Skin.h"
#include "engine/math/Color.h"

namespace engine {

// How a surface looks. Materials are free: different ones never split a draw call, unless one is see-through.
struct Material {
    // See-through when alpha is below 1.
    Color color = kWhite;
    // On the ground: the colour of the shadows that fall on it, and of its sides. Its alpha thins the shadows.
    Color shadowColor = Color::Hex(0x9FB0D4);
    // From 0, chalk, to 1, wet lacquer.
    float gloss = 0.5f;
    // From 0 to 1, a polished metal that mirrors the sky.
    float metal = 0;
    // From 0 to 1, where the light no longer matters.
    float emission = 0;
    Skin skin;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
