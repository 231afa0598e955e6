#include "engine/graphics/Skin.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <span>
#include <stdexcept>
#include <thread>
#include <utility>

namespace engine {
namespace {

// The painters take blocks of rows in turn, so that one slow skin does not keep the rest waiting.
constexpr int kRowsAtATime = 16;
// Eight of them paint a start's skins in about a fifth of the time that one took.
constexpr unsigned kMostPainters = 8;

// A tile is an unfolded octahedron with +z in its middle; mesh.frag folds it up again.
Vector3 DirectionAt(Vector2 uv) {
    const Vector2 flat = uv * 2.0f - 1.0f;
    const float z = 1 - std::abs(flat.x) - std::abs(flat.y);
    return glm::normalize(Vector3(flat - glm::sign(flat) * std::max(-z, 0.0f), z));
}

void PaintRows(const SkinSheet::Painter& painter, int firstRow, std::span<Pixel> rows) {
    constexpr int kSize = SkinSheet::kTileSize;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int x = static_cast<int>(i) % kSize;
        const int y = firstRow + static_cast<int>(i) / kSize;
        const Color color = painter(DirectionAt((Vector2(x, y) + 0.5f) / float{kSize}));
        rows[i] = Pixel::From(color.WithAlpha(1) * Clamp01(color.a));
    }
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
    waiting.push_back({skin, painter});
    return skins[name] = skin;
}

const Texture* SkinSheet::GetTexture() {
    if (!waiting.empty()) {
        PaintWaiting();
    }
    return texture.get();
}

void SkinSheet::PaintWaiting() {
    if (!texture) {
        // Nothing reads the sheet but the device, so it need not be kept twice.
        texture = Texture::ForDevice(kTileSize * kTilesAcross, kTileSize * kTilesAcross);
    }
    constexpr std::size_t kTilePixels = std::size_t{kTileSize} * kTileSize;
    constexpr int kBlocksInTile = kTileSize / kRowsAtATime;
    // A painter that throws leaves the places of its whole batch blank, and none of them is tried again.
    const std::vector<Unpainted> batch = std::exchange(waiting, {});
    std::vector<Pixel> pixels(batch.size() * kTilePixels);
    const int blocks = static_cast<int>(batch.size()) * kBlocksInTile;
    std::atomic<int> nextBlock = 0;
    std::mutex failing;
    std::exception_ptr failure;
    const auto paint = [&] {
        try {
            for (int block = nextBlock++; block < blocks; block = nextBlock++) {
                const auto tile = static_cast<std::size_t>(block / kBlocksInTile);
                const int firstRow = block % kBlocksInTile * kRowsAtATime;
                const auto rows = std::span(pixels).subspan(
                    tile * kTilePixels + static_cast<std::size_t>(firstRow) * kTileSize, kTilePixels / kBlocksInTile);
                PaintRows(batch[tile].painter, firstRow, rows);
            }
        } catch (...) {
            // The others stop at their next block.
            nextBlock = blocks;
            const std::scoped_lock lock(failing);
            failure = std::current_exception();
        }
    };
    {
        const unsigned cores = std::max(std::thread::hardware_concurrency(), 1U);
        const unsigned helpers = std::min({cores, kMostPainters, static_cast<unsigned>(blocks)}) - 1;
        std::vector<std::jthread> painters;
        painters.reserve(helpers);
        for (unsigned i = 0; i < helpers; ++i) {
            painters.emplace_back(paint);
        }
        paint();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    for (std::size_t i = 0; i < batch.size(); ++i) {
        const Skin skin = batch[i].skin;
        const glm::ivec2 corner(skin.tile % kTilesAcross * kTileSize, skin.tile / kTilesAcross * kTileSize);
        texture->Write(corner, glm::ivec2(kTileSize), std::span(pixels).subspan(i * kTilePixels, kTilePixels));
    }
}

}  // namespace engine
