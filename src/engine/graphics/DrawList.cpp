/*
 * Collects triangles into shared vertex and index arrays, cut into batches that each need one
 * texture and clip. Every shape goes through Append, which opens a batch if needed, and then
 * AddTriangle, which extends the last one. Models take a batch of their own, which keeps their
 * place in the order.
 */
#include "engine/graphics/DrawList.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kLeastCoverPixels = 64;

}  // namespace

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    covers.clear();
    texture = nullptr;
    clip = kNoClip;
}

void DrawList::AddQuad(const std::array<FlatVertex, 4>& corners) {
    AddFan(corners);
}

void DrawList::AddFan(std::span<const FlatVertex> corners) {
    const std::uint32_t first = Append(corners);
    // Five corners stored from 10 give 10 11 12, 10 12 13 and 10 13 14. Fewer than three give no
    // triangle.
    for (std::uint32_t last = first + 2; last < vertices.size(); ++last) {
        AddTriangle(first, last - 1, last);
    }
}

void DrawList::AddStrip(std::span<const FlatVertex> pairs) {
    // Each vertex after the second closes a triangle with the two before it, so four from 0 give 0
    // 1 2 and 1 2 3.
    for (std::uint32_t last = Append(pairs) + 2; last < vertices.size(); ++last) {
        AddTriangle(last - 2, last - 1, last);
    }
}

void DrawList::AddModels(const SceneObject& root, const Matrix4& worldToPixels, float opacity) {
    batches.push_back({.clip = clip, .models = &root, .worldToPixels = worldToPixels, .opacity = opacity});
}

void DrawList::AddCover(const Rect& pixels) {
    // A cover holds the rectangle when their overlap is the whole rectangle. Only earlier covers
    // are compared, so a larger one added later does not remove those inside it.
    const auto holds = [&pixels](const Rect& cover) { return cover.Intersection(pixels) == pixels; };
    if (std::min(pixels.Size().x, pixels.Size().y) >= kLeastCoverPixels && std::ranges::none_of(covers, holds)) {
        covers.push_back(pixels);
    }
}

std::uint32_t DrawList::Append(std::span<const FlatVertex> added) {
    // Compared here and not in the setters, so a texture or clip that is set but never drawn with
    // opens no batch.
    if (batches.empty() || batches.back().models || batches.back().texture != texture || batches.back().clip != clip) {
        batches.push_back({.texture = texture, .clip = clip, .firstIndex = static_cast<std::uint32_t>(indices.size())});
    }
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), added.begin(), added.end());
    return first;
}

void DrawList::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Indices count from the start of the whole vertex array, not from the batch.
    indices.insert(indices.end(), {a, b, c});
    batches.back().indexCount += 3;
}

}  // namespace engine
