// What ball skins are painted with. A depth says how far inside a shape a point lies, in ball radii: above 0 inside,
// below 0 outside. Shapes are joined with std::max and cut with std::min.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace Brushes {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// Lays ink over a colour wherever the depth is above 0, with a smooth edge.
Color Over(Color under, Color ink, float depth);

float Disc(Vector2 point, Vector2 center, float radius);
float Stroke(Vector2 point, Vector2 from, Vector2 to, float halfWidth);
// A four-pointed glint.
float Twinkle(Vector2 point, Vector2 center, float size);

// Anticlockwise, in degrees.
Vector2 Turned(Vector2 point, float degrees);
// In radians, clockwise from the top.
float AngleOf(Vector2 point);
// Brings the point round to the upright one of `count` equal wedges, and then to that wedge's right half.
Vector2 Folded(Vector2 point, int count);
// Smooth and irregular, from -1 to 1, with about one swell to every three units.
float Marble(Vector3 point);

// Divides a sphere among the nearest of some points.
class Cells {
public:
    struct Cell {
        int index = 0;
        Vector3 center{0};
        // To the cell's border.
        float depth = 0;
    };

    explicit Cells(std::vector<Vector3> centers) : centers(std::move(centers)) {}
    static Cells Even(int count);

    Cell At(Vector3 direction) const;

private:
    std::vector<Vector3> centers;
};

// From 0 to 1, always the same for one number and unrelated to that of the next.
float Scatter(int number);

}  // namespace Brushes
