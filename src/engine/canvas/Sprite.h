// What an image shows. Sprites are cheap to make and to copy; nothing is painted until one is first drawn.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class Painter;
class Texture;
struct SpriteLayer;

// A rounded rectangle. Lengths are layout units and stay the same whatever the image's size.
struct BoxStyle {
    // Never more than half the shorter side, so a large radius makes a pill or a disc.
    float radius = 0;
    Color color = kWhite;
    // How far the top of the face leans toward `sheenColor`, from 0 to 1.
    float sheen = 0;
    Color sheenColor = kWhite;
    // The side of a raised slab, seen under its face and inside the rectangle.
    float lip = 0;
    Color lipColor = kBlack;
    // A line just inside the face's edge.
    float border = 0;
    Color borderColor = kBlack;
    // Makes the line a highlight that is gone half way down.
    bool borderFades = false;
    // How far a soft shadow reaches outside the rectangle.
    float shadow = 0;
    Color shadowColor = kBlack.WithAlpha(0.25f);
};

class Sprite {
public:
    // No sprite. An image without one is a plain rectangle.
    Sprite() = default;

    // Sliced: the corners keep their radius.
    static Sprite Box(const BoxStyle& style);
    static Sprite Circle();
    // `thickness` is a share of the radius.
    static Sprite Ring(float thickness);
    // A white symbol of the icon font, such as "settings". It stays square. An unknown name logs a warning.
    static Sprite Icon(std::string name);

    // These two are painted once for each name, over a square from (-1, -1) to (1, 1), and then stretched.
    // A shape is white and sharp at any size; `distance` is how far a point lies outside it, negative inside.
    static Sprite Shape(std::string name, std::function<float(Vector2)> distance);
    static Sprite Picture(std::string name, int resolution, std::function<Color(Vector2)> paint);

    // Keeps its own texture, which can be read back, at the price of a draw call.
    static Sprite FromTexture(std::shared_ptr<const Texture> texture);
    // Several sprites as one, the first at the back.
    static Sprite Layers(std::vector<SpriteLayer> layers);

    // None unless the sprite was made from a texture.
    const Texture* GetTexture() const;
    // False for the white ones that are meant to be tinted: icons, shapes, circles and rings.
    bool IsColored() const;
    void Paint(Painter& painter, const Rect& area, Color color) const;

    explicit operator bool() const { return art != nullptr; }
    // A sprite equals its copies.
    friend bool operator==(const Sprite&, const Sprite&) = default;

    class Art;

private:
    explicit Sprite(std::shared_ptr<const Art> art) : art(std::move(art)) {}

    std::shared_ptr<const Art> art;
};

struct SpriteLayer {
    Sprite sprite;
    Color color = kWhite;
    // Both are shares of the whole sprite's size.
    float scale = 1;
    Vector2 offset{0};
};

}  // namespace engine
