/*
 * Checks generated meshes by their volume, which comes out right only if the surface is closed and
 * wound outward, and checks the spring's squash at its levels of detail.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Shapes.h"

using namespace engine;

namespace {

// Right only for a surface that is closed and wound outward everywhere; the far origin makes any hole count.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) {
            return mesh.vertices[mesh.indices[i + k]].position + Vector3(3, 5, 7);
        };
        // The signed volume of the tetrahedron between the origin and this triangle. Triangles
        // whose outer side faces the origin subtract, which leaves just the inside of the shape.
        volume += glm::dot(corner(0), glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 6;
    }
    return volume;
}

TEST(Shapes, AreClosedFaceOutwardAndHaveTheirTrueSize) {
    // Listed clockwise, so Extrude has to give outward faces for this winding too.
    const std::array<Vector2, 4> clockwiseSquare{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
    // The capsule's 4 is its whole length: a cylinder of length 2 holds 2 pi and the two caps 4 pi
    // / 3. The combined boxes overlap, but each counts in full, 1 + 2.
    const std::vector<std::tuple<const char*, Mesh, float>> cases{
        {"sphere", Shapes::Sphere(1, 48), 4 * kPi / 3},
        {"box", Shapes::Box({1, 2, 3}), 6},
        {"rounded box", Shapes::RoundedBox({1, 2, 3}, 0.2f), 5.8f},
        {"cylinder", Shapes::Cylinder(1, 2, 48), 2 * kPi},
        {"capsule", Shapes::Capsule(1, 4, 48), 10 * kPi / 3},
        {"cone", Shapes::Cone(1, 3, 48), kPi},
        {"torus", Shapes::Torus(2, 0.5f, 48, 32), kPi * kPi},
        {"slab", Shapes::Extrude(clockwiseSquare, 1, 0.1f), 3.98f},
        {"combined", Shapes::Box(Vector3(1)).Add(Shapes::Box(Vector3(1)).Scale({2, 1, 1}).Rotate({10, 20, 30})), 3},
    };
    for (const auto& [name, mesh, volume] : cases) {
        // Flat facets cut slightly inside a round shape, hence the 2 percent.
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.02f) << name;
        for (const MeshVertex& vertex : mesh.vertices) {
            ASSERT_NEAR(glm::length(vertex.normal), 1, 1e-3f) << name;
        }
    }
}

TEST(Shapes, ASpringSquashesTowardItsFootAtEveryLevelOfDetail) {
    const MeshPtr spring = Shapes::Spring({.length = 2, .squashedLength = 0.5f});
    // Follows the chain of simpler meshes to its null end. Squash 0 gives length 2 and squash 1
    // gives 0.5, with the foot staying at z 0.
    for (const Mesh* level = spring.get(); level; level = level->simpler.get()) {
        EXPECT_NEAR(level->BoundsAt(0).max.z, 2, 1e-4f);
        EXPECT_NEAR(level->BoundsAt(1).max.z, 0.5f, 1e-4f);
        EXPECT_NEAR(level->BoundsAt(1).min.z, 0, 1e-4f);
    }
}

}  // namespace
