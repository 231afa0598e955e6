#include "engine/graphics/Skin.h"

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// A tile is an unfolded octahedron with +z in its middle; mesh.frag folds it up again.
Vector3 DirectionAt(Vector2 uv) {
    const Vector2 flat = uv * 2.0f - 1.0f;
    const float z = 1 - std::abs(flat.x) - std::abs(flat.y);
    return glm::normalize(Vector3(flat - glm::sign(flat) * std::max(-z, 0.0f), z));
}

}  // namespace

Skin SkinSheet::Get(const std::string& name, const Painter& painter) {
    if (const auto known = skins.find(name); known != skins.end()) {
        return known->second;
    }
    const Skin skin{static_cast<int>(skins.size()) + 1};
    if (skin.tile == kTilesAcross * kTilesAcross) {
        throw std::length_error("The skin sheet has no room for " + name);
    }
    Paint(skin, painter);
    return skins[name] = skin;
}

void SkinSheet::Paint(Skin skin, const Painter& painter) {
    if (!texture) {
        // Nothing reads the sheet but the device, so it need not be kept twice.
        texture = Texture::ForDevice(kTileSize * kTilesAcross, kTileSize * kTilesAcross);
    }
    std::vector<Pixel> tile;
    tile.reserve(std::size_t{kTileSize} * kTileSize);
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            const Color color = painter(DirectionAt((Vector2(x, y) + 0.5f) / float{kTileSize}));
            tile.push_back(Pixel::From(color.WithAlpha(1) * Clamp01(color.a)));
        }
    }
    const glm::ivec2 corner(skin.tile % kTilesAcross * kTileSize, skin.tile / kTilesAcross * kTileSize);
    texture->Write(corner, glm::ivec2(kTileSize), tile);
}

}  // namespace engine
