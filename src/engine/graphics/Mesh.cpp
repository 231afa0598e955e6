/*
 * Builds meshes by changing vertices in place, with calls that return the mesh so that they chain.
 * Painting and blend targets are worked out from the positions at the time of the call, so their
 * place in the chain matters. Share ends the chain by copying the mesh and measuring its bounds,
 * which later edits do not update.
 */
#include "engine/graphics/Mesh.h"

namespace engine {
namespace {

Bounds Measure(const std::vector<MeshVertex>& vertices, float blend) {
    if (vertices.empty()) {
        return {};
    }
    const auto place = [blend](const MeshVertex& vertex) { return vertex.position + vertex.blendOffset * blend; };
    Bounds bounds{place(vertices.front()), place(vertices.front())};
    for (const MeshVertex& vertex : vertices) {
        bounds = bounds.Including(place(vertex));
    }
    return bounds;
}

}  // namespace

Mesh& Mesh::Add(const Mesh& other) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) {
        // The other mesh counts from its own first vertex, so its indices move up by the vertices
        // already here: after 24 of them, index 2 becomes 26.
        indices.push_back(first + index);
    }
    return *this;
}

Mesh& Mesh::Move(Vector3 offset) {
    for (MeshVertex& vertex : vertices) {
        // The blend offset is relative to the position and so needs no move.
        vertex.position += offset;
    }
    return *this;
}

Mesh& Mesh::Rotate(Vector3 eulerDegrees) {
    return Apply(glm::mat3_cast(FromEuler(eulerDegrees)));
}

Mesh& Mesh::Scale(Vector3 factors) {
    return Apply(glm::mat3(kRight * factors.x, kUp * factors.y, kForward * factors.z));
}

Mesh& Mesh::Paint(Color color) {
    return Paint([color](Vector3) { return color; });
}

Mesh& Mesh::Paint(const std::function<Color(Vector3)>& colorAt) {
    for (MeshVertex& vertex : vertices) {
        vertex.paint = Pixel::From(colorAt(vertex.position));
    }
    return *this;
}

Mesh& Mesh::BlendTo(const std::function<Vector3(Vector3)>& target) {
    for (MeshVertex& vertex : vertices) {
        vertex.blendOffset = target(vertex.position) - vertex.position;
    }
    return *this;
}

MeshPtr Mesh::Share() const {
    auto shared = std::make_shared<Mesh>(*this);
    // A ball's vertices are a dome that gets turned to the eye, so measuring them would be
    // misleading; the box of a sphere of diameter 1 is used instead.
    shared->restBounds = isBall ? Bounds{Vector3(-0.5f), Vector3(0.5f)} : Measure(vertices, 0);
    shared->blendedBounds = isBall ? shared->restBounds : Measure(vertices, 1);
    return shared;
}

Bounds Mesh::BoundsAt(float blend) const {
    // Vertices move in straight lines between the two shapes, so the blended box still encloses
    // them all for a blend from 0 to 1.
    return {Lerp(restBounds.min, blendedBounds.min, blend), Lerp(restBounds.max, blendedBounds.max, blend)};
}

Mesh& Mesh::Apply(const glm::mat3& matrix) {
    // The inverse transpose keeps normals at right angles to surfaces that are scaled unevenly. A
    // factor of 0 would leave no inverse.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(matrix));
    for (MeshVertex& vertex : vertices) {
        vertex.position = matrix * vertex.position;
        vertex.normal = Normalized(forNormals * vertex.normal);
        vertex.blendOffset = matrix * vertex.blendOffset;
    }
    return *this;
}

}  // namespace engine
