#include "engine/canvas/paint/Atlas.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 1024;
constexpr int kShelfStep = 16;

}  // namespace

AtlasRegion Atlas::Add(int width, int height, const Source& source) {
    // The edge is repeated once all round, so that filtering never picks up a neighbour.
    Shelf& shelf = ShelfFor(width + 2, height + 2);
    const glm::ivec2 corner(shelf.used + 1, shelf.bottom + 1);
    shelf.used += width + 2;

    Texture& page = *pages[shelf.page];
    std::vector<Pixel> block;
    block.reserve(static_cast<std::size_t>(width + 2) * (height + 2));
    for (int y = -1; y <= height; ++y) {
        for (int x = -1; x <= width; ++x) {
            block.push_back(Pixel::From(source(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1))));
        }
    }
    page.Write(corner - 1, {width + 2, height + 2}, block);
    const Vector2 pageSize(kPageWidth, kPageHeight);
    return {&page, {Vector2(corner) / pageSize, Vector2(corner + glm::ivec2(width, height)) / pageSize}};
}

const AtlasRegion& Atlas::Square(const std::string& name, int size, const std::function<Color(Vector2)>& paint) {
    if (const auto known = squares.find(name); known != squares.end()) {
        return known->second;
    }
    const float half = static_cast<float>(size) / 2;
    return squares[name] = Add(size, size, [&](int x, int y) { return paint((Vector2(x, y) + 0.5f) / half - 1.0f); });
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    if (width > kPageWidth || shelfHeight > kPageHeight) {
        throw std::invalid_argument("The sprite is larger than a page of the atlas.");
    }
    const auto roomy = std::ranges::find_if(
        shelves, [&](const Shelf& shelf) { return shelf.height == shelfHeight && shelf.used + width <= kPageWidth; });
    if (roomy != shelves.end()) {
        return *roomy;
    }
    // Sprites of many sizes each want rows of their own height, so a page runs out of rows long before it runs out of
    // pixels. A new row therefore goes on the first page that still has room for it.
    auto top =
        std::ranges::find_if(pageTops, [shelfHeight](int pageTop) { return pageTop + shelfHeight <= kPageHeight; });
    if (top == pageTops.end()) {
        // Nothing reads a page but the device, so it need not be kept twice.
        pages.push_back(Texture::ForDevice(kPageWidth, kPageHeight));
        top = pageTops.insert(pageTops.end(), 0);
    }
    const int bottom = std::exchange(*top, *top + shelfHeight);
    return shelves.emplace_back(
        Shelf{.page = static_cast<std::size_t>(top - pageTops.begin()), .bottom = bottom, .height = shelfHeight});
}

}  // namespace engine
