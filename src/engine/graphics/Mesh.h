// Triangles with one blend shape. Renderers that share a mesh share a draw call, whatever their materials, so build
// each mesh once. A mesh is put together as a value and then frozen with Share:
//   MeshPtr pin = Shapes::Cylinder(0.1f, 1).Add(Shapes::Sphere(0.3f).Move({0, 0.5f, 0}).Paint(kWhite)).Share();
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/graphics/Bounds.h"
#include "engine/graphics/Texture.h"

namespace engine {

struct MeshVertex {
    Vector3 position{0};
    Vector3 normal{0, 1, 0};
    // How far the vertex moves at the blend shape's full weight.
    Vector3 blendOffset{0};
    // Covers the material's colour as far as its alpha says.
    Pixel paint;
};

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    std::vector<MeshVertex> vertices;
    // Three to a triangle, clockwise when seen from outside.
    std::vector<std::uint32_t> indices;
    // Stands in while every instance of this mesh would be less than `simplerBelowPixels` across.
    MeshPtr simpler;
    float simplerBelowPixels = 0;
    // Below 1 for an open shape that lets light through.
    float shadowDensity = 1;
    // Much cheaper, and as good where triangles are only a few pixels across. It shows no skin.
    bool litByVertex = false;
    // Marks Shapes::Ball, which is a dome that the device turns to the eye and shades as a true sphere.
    bool isBall = false;

    Mesh& Add(const Mesh& other);
    Mesh& Move(Vector3 offset);
    Mesh& Rotate(Vector3 eulerDegrees);
    // Every factor must be above 0.
    Mesh& Scale(Vector3 factors);
    // Painted parts keep their colour whatever the material's is.
    Mesh& Paint(Color color);
    Mesh& Paint(const std::function<Color(Vector3 position)>& colorAt);
    // Sets the blend shape: where each vertex is at full weight.
    Mesh& BlendTo(const std::function<Vector3(Vector3 position)>& target);
    MeshPtr Share() const;

    // Of a shared mesh, at a blend from 0 to 1.
    Bounds BoundsAt(float blend) const;

private:
    Mesh& Apply(const glm::mat3& matrix);

    Bounds restBounds;
    Bounds blendedBounds;
};

}  // namespace engine
