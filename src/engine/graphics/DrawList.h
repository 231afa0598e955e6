// Unlit, blended triangles, drawn in the order they were added. Neighbours that share a texture and a clip rectangle
// cost one draw call. A list keeps its memory when cleared, so refilling it allocates nothing.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/math/Rect.h"

namespace engine {

class SceneObject;

struct FlatVertex {
    // On a canvas: pixels from the display's bottom left corner, z = 0. In the world: world space.
    Vector3 position{0};
    Vector2 uv{0};
    // A picture is multiplied by this; a glyph is filled with it.
    Pixel color{255, 255, 255, 255};
    // 0 for a picture. Otherwise the texture's alpha is a distance field that rises toward the inside, and the
    // glyph is filled where it exceeds this value (0.5 is the true contour; less is bolder).
    float glyphEdge = 0;
};

inline constexpr Rect kNoClip{Vector2(-1e6f), Vector2(1e6f)};

class DrawList {
public:
    // Consecutive triangles, or one place where scene objects are shown.
    struct Batch {
        const Texture* texture = nullptr;
        Rect clip = kNoClip;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        // When set, the batch has no triangles of its own.
        const SceneObject* models = nullptr;
        Matrix4 worldToPixels{1};
        float opacity = 1;
    };

    void Clear();

    // Both hold for what is added afterwards. No texture means plain white; the clip rectangle is in pixels.
    void SetTexture(const Texture* next) { texture = next; }
    void SetClip(const Rect& next) { clip = next; }

    // The corners go round the quad, in either direction.
    void AddQuad(const std::array<FlatVertex, 4>& corners);
    // A convex polygon, or any other that can be seen whole from its first corner.
    void AddFan(std::span<const FlatVertex> corners);
    // Pairs of vertices, one from each side of a ribbon.
    void AddStrip(std::span<const FlatVertex> pairs);

    // Canvas only: the meshes and particles on and below `root` appear at this place in the order, lit and seen
    // straight on. `worldToPixels` must scale z as it does x and y. Cameras skip whatever is on the interface layer.
    void AddModels(const SceneObject& root, const Matrix4& worldToPixels, float opacity = 1);
    // Canvas only: the rectangle, in pixels, ends up wholly opaque, so nothing that a camera shows behind it need be
    // drawn. Small ones are not kept, since they would hide too little to pay for looking.
    void AddCover(const Rect& pixels);

    std::span<const FlatVertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }
    std::span<const Rect> Covers() const { return covers; }

private:
    std::uint32_t Append(std::span<const FlatVertex> added);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<Rect> covers;
    const Texture* texture = nullptr;
    Rect clip = kNoClip;
};

}  // namespace engine
