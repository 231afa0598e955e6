/*
 * Holds a picture together with a record of what changed, so that a copy elsewhere can be brought
 * up to date. `Write` notes a patch, while `EditPixels` may change anything and so discards them.
 * `ChangesSince` gives the patches to a holder of the right version, and `Copied` starts a new
 * record. A texture from `ForDevice` keeps no pixels: its patches carry them, and reading it
 * throws.
 */
#include "engine/graphics/Texture.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// Past this many, a device that holds a copy might as well take the whole picture again.
constexpr std::size_t kMostPatches = 256;

}  // namespace

Texture::Texture(int width, int height, Color fill) : Texture(width, height, fill, true) {}

Texture::Texture(int width, int height, Color fill, bool keepsPixels)
    : width(std::max(width, 1)),
      height(std::max(height, 1)),
      pixels(keepsPixels ? static_cast<std::size_t>(this->width) * this->height : 0, Pixel::From(fill)) {
    if (!keepsPixels) {
        blank = Pixel::From(fill);
    }
}

std::shared_ptr<Texture> Texture::ForDevice(int width, int height, Color fill) {
    return std::shared_ptr<Texture>(new Texture(width, height, fill, false));
}

Color Texture::GetPixel(int x, int y) const {
    if (pixels.empty()) {
        throw std::logic_error("The texture keeps no pixels: only a device reads it.");
    }
    const std::size_t row = std::clamp(y, 0, height - 1);
    return pixels[row * width + std::clamp(x, 0, width - 1)].ToColor();
}

Color Texture::Sample(Vector2 uv) const {
    // Pixel centres lie at halves: with 4 pixels, u = 0.5 gives 1.5, halfway between pixels 1 and
    // 2. At u = 0 the corner is -1, which `GetPixel` clamps to the edge.
    const Vector2 place = glm::clamp(uv, 0.0f, 1.0f) * Vector2(width, height) - 0.5f;
    const Vector2 corner = glm::floor(place);
    const Vector2 share = place - corner;
    const int x = SaturateToInt(corner.x);
    const int y = SaturateToInt(corner.y);
    return Lerp(Lerp(GetPixel(x, y), GetPixel(x + 1, y), share.x),
                Lerp(GetPixel(x, y + 1), GetPixel(x + 1, y + 1), share.x), share.y);
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x >= 0 && x < width && y >= 0 && y < height) {
        EditPixels()[static_cast<std::size_t>(y) * width + x] = Pixel::From(color);
    }
}

std::span<Pixel> Texture::EditPixels() {
    if (pixels.empty()) {
        throw std::logic_error("The texture keeps no pixels: only a device reads it.");
    }
    // The caller may write anywhere, so no patch can lead here from an earlier version. The
    // version rises before the writing, so be done with the span before the texture is copied.
    patches.clear();
    patchedFrom = ++version;
    return pixels;
}

void Texture::Write(glm::ivec2 corner, glm::ivec2 size, std::span<const Pixel> block) {
    if (glm::any(glm::lessThan(corner, glm::ivec2(0))) || glm::any(glm::lessThan(size, glm::ivec2(0))) ||
        corner.x + size.x > width || corner.y + size.y > height ||
        block.size() != static_cast<std::size_t>(size.x) * size.y) {
        throw std::out_of_range("The block does not fit the texture.");
    }
    TexturePatch patch{corner, size, {}};
    // Without kept pixels the patch holds the only copy; otherwise its place is enough.
    if (pixels.empty()) {
        patch.pixels.assign(block.begin(), block.end());
    } else {
        for (int row = 0; row < size.y; ++row) {
            std::ranges::copy(block.subspan(static_cast<std::size_t>(row) * size.x, size.x),
                              pixels.begin() + static_cast<std::ptrdiff_t>(corner.y + row) * width + corner.x);
        }
    }
    ++version;
    // Patches that hold the only copy cannot be dropped, so that list grows until `Copied`.
    if (patches.size() == kMostPatches && !pixels.empty()) {
        patches.clear();
        patchedFrom = version;
    } else {
        patches.push_back(std::move(patch));
    }
}

std::optional<std::span<const TexturePatch>> Texture::ChangesSince(std::uint64_t earlier) const {
    // After `Copied` at version 5, a `Write` makes version 6 but leaves `patchedFrom` at 5, so
    // asking with 5 gives that patch and asking with 4 gives nothing to build on.
    if (earlier != patchedFrom) {
        return std::nullopt;
    }
    return patches;
}

std::optional<Pixel> Texture::Blank() const {
    return blank;
}

void Texture::Copied() const {
    patches.clear();
    patchedFrom = version;
    blank.reset();
}

}  // namespace engine
