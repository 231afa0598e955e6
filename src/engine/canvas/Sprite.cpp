/*
 * Each factory here wraps its arguments in an Art, and Sprite::Paint forwards to it, or to a
 * shared plain box when there is none. Arts that draw from the atlas or the icon font look up what
 * they need on their first Paint and keep it in a mutable member. Circles, rings and shapes share
 * one path: a distance function becomes a field in the atlas, and RegionArt draws that field
 * enlarged, to make up for the margin around the shape.
 */
#include "engine/canvas/Sprite.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/canvas/paint/DistanceField.h"
#include "engine/canvas/paint/Fonts.h"
#include "engine/canvas/paint/Painter.h"
#include "engine/canvas/paint/SpriteArt.h"
#include "engine/core/Shared.h"

namespace engine {
namespace {

constexpr int kShapeFieldSize = 110;
// Thickens the symbols and rounds their corners, to go with the typeface.
constexpr float kIconWeight = 0.011f;

Rect Scaled(const Rect& area, float scale) {
    const Vector2 half = area.Size() * (scale / 2);
    return {area.Center() - half, area.Center() + half};
}

// One region of the atlas, looked up when it is first drawn.
class RegionArt final : public Sprite::Art {
public:
    RegionArt(std::function<AtlasRegion()> find, float edge, float scale)
        : find(std::move(find)), edge(edge), scale(scale) {}

    void Paint(Painter& painter, const Rect& area, Color color) const override {
        // A region that comes back without a texture is not kept for good: the next Paint asks
        // again.
        if (!region.texture) {
            region = find();
        }
        painter.Quad(Scaled(area, scale), region, {color, edge});
    }
    bool IsColored() const override { return edge == 0; }

private:
    std::function<AtlasRegion()> find;
    float edge;
    float scale;
    mutable AtlasRegion region;
};

class IconArt final : public Sprite::Art {
public:
    explicit IconArt(std::string name) : name(std::move(name)) {}

    void Paint(Painter& painter, const Rect& area, Color color) const override {
        if (!glyph) {
            glyph = &Shared<Fonts>().Icon(name);
        }
        // The shorter side, centred, keeps the symbol square: in an area 80 wide and 40 high it is
        // 40 wide and starts 20 from the left.
        const float size = std::min(area.Size().x, area.Size().y);
        if (glyph->region.texture && size > 0) {
            // The fringe is divided by the size to make it a share of the icon, the measure that
            // the weight is in.
            const Glyph shown = glyph->Trimmed(kIconWeight + painter.Fringe() / size);
            const Vector2 corner = area.Center() - size / 2;
            painter.Quad({corner + shown.bounds.min * size, corner + shown.bounds.max * size}, shown.region,
                         {color, Glyph::EdgeAt(kIconWeight)});
        }
    }
    bool IsColored() const override { return false; }

private:
    std::string name;
    mutable const Glyph* glyph = nullptr;
};

class TextureArt final : public Sprite::Art {
public:
    explicit TextureArt(std::shared_ptr<const Texture> texture) : texture(std::move(texture)) {}

    void Paint(Painter& painter, const Rect& area, Color color) const override {
        painter.Quad(area, {texture.get(), {Vector2(0), Vector2(1)}}, {color});
    }
    const Texture* OwnTexture() const override { return texture.get(); }

private:
    std::shared_ptr<const Texture> texture;
};

class LayeredArt final : public Sprite::Art {
public:
    explicit LayeredArt(std::vector<SpriteLayer> layers) : layers(std::move(layers)) {}

    void Paint(Painter& painter, const Rect& area, Color color) const override {
        for (const SpriteLayer& layer : layers) {
            // The offset is a share of the full area, not of the scaled layer: in a width of 100,
            // an offset of 0.1 and a scale of 0.5 place the layer from 35 to 85.
            const Vector2 offset = layer.offset * area.Size();
            layer.sprite.Paint(painter, Scaled({area.min + offset, area.max + offset}, layer.scale),
                               layer.color * color);
        }
    }

private:
    std::vector<SpriteLayer> layers;
};

struct PlainRectangle {
    Sprite sprite = Sprite::Box({});
};

}  // namespace

const AtlasRegion& ShapeField(const std::string& name, const std::function<float(Vector2)>& distance) {
    return Shared<Atlas>().Square(name, kShapeFieldSize, [&distance](Vector2 point) {
        // Points are spread by kShapeFieldScale, so the shape fills only the middle of the field.
        // RegionArt has to draw with the same scale for the shape to meet the image's edges.
        return FieldColor(distance(point * kShapeFieldScale), kShapeFieldScale - 1);
    });
}

const AtlasRegion& RingField(float thickness) {
    constexpr float kSteps = 40;
    // Rounding to fortieths lets close values share one region: 0.26 gives 10 steps and a hole of
    // radius 0.75. At least one step is kept, so a thickness of 0 still shows a thin ring.
    const float steps = std::max(1.0f, std::round(Clamp01(thickness) * kSteps));
    // A full ring needs -1, not 0: with 0 the distance at the centre would be 0, on the contour,
    // and leave a dent in the disc.
    const float hole = steps == kSteps ? -1 : 1 - steps / kSteps;
    return ShapeField(fmt::format("ring {}", steps),
                      [hole](Vector2 point) { return std::max(glm::length(point) - 1, hole - glm::length(point)); });
}

Sprite Sprite::Circle() {
    return Ring(1);
}

Sprite Sprite::Ring(float thickness) {
    return Sprite(
        std::make_shared<RegionArt>([thickness] { return RingField(thickness); }, kContour, kShapeFieldScale));
}

Sprite Sprite::Icon(std::string name) {
    return Sprite(std::make_shared<IconArt>(std::move(name)));
}

Sprite Sprite::Shape(std::string name, std::function<float(Vector2)> distance) {
    auto find = [name = std::move(name), distance = std::move(distance)] { return ShapeField(name, distance); };
    return Sprite(std::make_shared<RegionArt>(std::move(find), kContour, kShapeFieldScale));
}

Sprite Sprite::Picture(std::string name, int resolution, std::function<Color(Vector2)> paint) {
    auto find = [name = std::move(name), resolution, paint = std::move(paint)] {
        return Shared<Atlas>().Square(name, resolution, paint);
    };
    return Sprite(std::make_shared<RegionArt>(std::move(find), 0.0f, 1.0f));
}

Sprite Sprite::FromTexture(std::shared_ptr<const Texture> texture) {
    return Sprite(std::make_shared<TextureArt>(std::move(texture)));
}

Sprite Sprite::Layers(std::vector<SpriteLayer> layers) {
    return Sprite(std::make_shared<LayeredArt>(std::move(layers)));
}

const Texture* Sprite::GetTexture() const {
    return art ? art->OwnTexture() : nullptr;
}

bool Sprite::IsColored() const {
    return art && art->IsColored();
}

void Sprite::Paint(Painter& painter, const Rect& area, Color color) const {
    (art ? art : Shared<PlainRectangle>().sprite.art)->Paint(painter, area, color);
}

}  // namespace engine
