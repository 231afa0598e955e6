#include "engine/graphics/Texture.h"

namespace engine {

Texture::Texture(int width, int height, Color fill)
    : width(std::max(width, 1)),
      height(std::max(height, 1)),
      pixels(static_cast<std::size_t>(this->width) * this->height, Pixel::From(fill)) {}

Color Texture::GetPixel(int x, int y) const {
    const std::size_t row = std::clamp(y, 0, height - 1);
    return pixels[row * width + std::clamp(x, 0, width - 1)].ToColor();
}

Color Texture::Sample(Vector2 uv) const {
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
    ++version;
    return pixels;
}

}  // namespace engine
