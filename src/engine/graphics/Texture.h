// A picture held in memory. A device copies it when it is first drawn, and again after it has been edited.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

// A colour in four bytes, with straight alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static constexpr Pixel From(Color color) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and std::lround is not constexpr.
        const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    constexpr Color ToColor() const {
        const auto channel = [](std::uint8_t byte) { return static_cast<float>(byte) / 255; };
        return {channel(r), channel(g), channel(b), channel(a)};
    }

    friend constexpr bool operator==(Pixel, Pixel) = default;
};

// A block that Texture::Write put in, row by row from its bottom left corner.
struct TexturePatch {
    glm::ivec2 corner{0};
    glm::ivec2 size{0};
    // Empty while the texture holds its pixels, which are then read instead.
    std::vector<Pixel> pixels;
};

// Row 0 is the bottom one, so uv (0, 0) is the bottom left corner. Drawing filters linearly, with no mipmaps.
// A texture that is drawn must be owned by a shared pointer: that is how a device learns that it is gone.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    Texture(int width, int height, Color fill = kTransparent);

    // A texture whose every pixel is `paint(uv of the pixel's centre)`.
    template <class Painter>
    static std::shared_ptr<Texture> Paint(int width, int height, Painter paint) {
        auto texture = std::make_shared<Texture>(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                texture->SetPixel(x, y, paint((Vector2(x, y) + 0.5f) / Vector2(width, height)));
            }
        }
        return texture;
    }

    int Width() const { return width; }
    int Height() const { return height; }

    // For a texture that only a device reads, such as a sheet that is painted a piece at a time. It keeps no pixels:
    // the device starts its copy as `fill` all over and puts in the blocks written since, and the texture keeps those
    // only until they are copied. Only one device may draw it.
    static std::shared_ptr<Texture> ForDevice(int width, int height, Color fill = kTransparent);

    // Places outside the picture read as the nearest edge. These three, and EditPixels, throw std::logic_error on a
    // texture made for a device.
    Color GetPixel(int x, int y) const;
    Color Sample(Vector2 uv) const;
    // Does nothing outside the picture.
    void SetPixel(int x, int y, Color color);

    // Puts `size` pixels, row by row, in place from `corner`; the block must lie within the picture. A device that
    // has copied the texture before copies only such blocks.
    void Write(glm::ivec2 corner, glm::ivec2 size, std::span<const Pixel> block);

    // Empty for a texture made for a device.
    std::span<const Pixel> Pixels() const { return pixels; }
    // Counts as an edit; do not keep the span beyond the frame.
    std::span<Pixel> EditPixels();
    // Differs after every edit.
    std::uint64_t Version() const { return version; }

    // The writes that turn the picture as it was at `earlier` into this one, in order; none when only the whole
    // picture tells, as after an edit of the pixels or before the first copy.
    std::optional<std::span<const TexturePatch>> ChangesSince(std::uint64_t earlier) const;
    // For a texture made for a device that none has copied yet: the colour that a copy starts as, before the blocks
    // written since it was made, ChangesSince(kFirstVersion).
    std::optional<Pixel> Blank() const;
    static constexpr std::uint64_t kFirstVersion = 1;
    // Called by a device that has copied the texture as it is now.
    void Copied() const;

private:
    Texture(int width, int height, Color fill, bool keepsPixels);

    int width;
    int height;
    std::vector<Pixel> pixels;
    // Mutable, because a copy by a device is what lets the texture forget them.
    mutable std::vector<TexturePatch> patches;
    std::uint64_t version = kFirstVersion;
    // The version that `patches` begin at.
    mutable std::uint64_t patchedFrom = kFirstVersion;
    // What a texture made for a device starts as, until the device has copied it.
    mutable std::optional<Pixel> blank;
};

}  // namespace engine
