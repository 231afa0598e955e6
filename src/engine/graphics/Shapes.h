// Meshes made by code. Each is centred on the origin and stands along y unless it says otherwise. Triangles are what
// a software driver pays for, so give few `sides` to whatever is small or numerous.
#pragma once

#include <span>

#include "engine/graphics/Mesh.h"

namespace engine::Shapes {

// The one perfectly round sphere, 1 across, at a fraction of the cost of Sphere. It cannot be added to other meshes.
MeshPtr Ball();

Mesh Sphere(float radius, int sides = 16);
Mesh Box(Vector3 size);
Mesh RoundedBox(Vector3 size, float cornerRadius);
// `bevel` rounds the two rims.
Mesh Cylinder(float radius, float height, int sides = 24, float bevel = 0);
// `height` includes the round ends.
Mesh Capsule(float radius, float height, int sides = 16);
// The tip points up.
Mesh Cone(float radius, float height, int sides = 16);
// Lies flat.
Mesh Torus(float radius, float tubeRadius, int sides = 32, int tubeSides = 8);

// Turns a profile of (radius, y) points, listed from the bottom up, about the y axis. Gentle bends are shaded
// smoothly and sharp ones keep their edge.
Mesh Lathe(std::span<const Vector2> profile, int sides = 24);
// A slab from y = -height up to y = 0, with its upper rim rounded by `bevel`. The outline is (x, z) points in either
// direction, all of which can be seen from their middle, as in a star.
Mesh Extrude(std::span<const Vector2> outline, float height, float bevel = 0);
// Like Lathe, but round an outline such as Extrude takes; the profile's points are (distance outside the outline, y).
Mesh Sweep(std::span<const Vector2> outline, std::span<const Vector2> profile);

// A wire coil between a foot at z = 0 and a pad whose face is at z = `length`.
struct SpringShape {
    float length = 1;
    // At the blend shape's full weight.
    float squashedLength = 0.4f;
    float coilRadius = 0.16f;
    float wireRadius = 0.032f;
    int turns = 4;
    float padRadius = 0.22f;
    float padThickness = 0.1f;
    // The pad is left unpainted, so it takes the material's colour.
    Color wireColor = Color::Hex(0x7783B8);
    Color footColor = Color::Hex(0x39406E);
};

// Comes with simpler stand-ins for when it is small on the screen.
MeshPtr Spring(const SpringShape& shape);

}  // namespace engine::Shapes
