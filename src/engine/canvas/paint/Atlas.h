// The texture that glyphs, icons and painted sprites share, so that a canvas is drawn in one go. It is filled on
// demand and grows by a page when no page has room; regions never move.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/math/Rect.h"

namespace engine {

struct AtlasRegion {
    const Texture* texture = nullptr;
    Rect uv;

    // `share` is a rectangle within (0, 0) to (1, 1).
    AtlasRegion Part(const Rect& share) const {
        return {texture, {uv.min + uv.Size() * share.min, uv.min + uv.Size() * share.max}};
    }
};

class Atlas {
public:
    using Source = std::function<Color(int x, int y)>;

    AtlasRegion Add(int width, int height, const Source& source);
    // A square that is painted the first time its name is asked for. `paint` runs from (-1, -1) to (1, 1).
    const AtlasRegion& Square(const std::string& name, int size, const std::function<Color(Vector2)>& paint);

private:
    // A row of a page, filled from the left.
    struct Shelf {
        std::size_t page = 0;
        int bottom = 0;
        int height = 0;
        int used = 0;
    };

    Shelf& ShelfFor(int width, int height);

    std::vector<std::shared_ptr<Texture>> pages;
    // Where the next row of each page would begin.
    std::vector<int> pageTops;
    std::vector<Shelf> shelves;
    std::map<std::string, AtlasRegion> squares;
};

}  // namespace engine
