// A picture held in memory. A device copies it when it is first drawn, and again after it has been edited.
#pragma once

#include <cstdint>
#include <memory>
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

    // Places outside the picture read as the nearest edge.
    Color GetPixel(int x, int y) const;
    Color Sample(Vector2 uv) const;
    // Does nothing outside the picture.
    void SetPixel(int x, int y, Color color);

    std::span<const Pixel> Pixels() const { return pixels; }
    // Counts as an edit; do not keep the span beyond the frame.
    std::span<Pixel> EditPixels();
    // Differs after every edit.
    std::uint64_t Version() const { return version; }

private:
    int width;
    int height;
    std::vector<Pixel> pixels;
    std::uint64_t version = 1;
};

}  // namespace engine
