/*
 * Collects mesh instances into draw calls and keeps track of the parts of a view that are covered.
 * Clear empties the batches without giving up their memory, and AddMesh fills them again from the
 * front.
 */
#include "engine/graphics/Picture.h"

#include "engine/graphics/Mesh.h"

namespace engine {

const Mesh& MeshBatch::Shown() const {
    const Mesh* level = mesh;
    while (level->simpler && pixelsAcross < level->simplerBelowPixels) {
        level = level->simpler.get();
    }
    return *level;
}

void View::Cover(std::span<const Rect> pixels, Vector2 displaySize) {
    for (const Rect& part : pixels) {
        // Pixels from 0 to the display's size become clip coordinates from -1 to 1: 960 of 1920
        // gives 0.
        covered.emplace_back(worldToClip,
                             Rect{part.min / displaySize * 2.0f - 1.0f, part.max / displaySize * 2.0f - 1.0f});
    }
}

bool View::IsCovered(const Bounds& box, const Matrix4& toWorld) const {
    if (covered.empty()) {
        return false;
    }
    const Bounds inWorld = box.Transformed(toWorld);
    // One part must hold the whole box; a box that spans two neighbouring parts counts as visible.
    return std::ranges::any_of(covered, [&](const Frustum& part) { return part.Contains(inWorld); });
}

void View::AddMesh(const Mesh& mesh, Surface surface, const MeshInstance& instance, float pixelsAcross) {
    auto batch = std::ranges::find_if(meshes, [&](const MeshBatch& candidate) {
        // Batches in use stand before the empty ones, so reaching an empty one means that no match
        // follows, and it can be taken over whatever mesh it last held.
        return candidate.instances.empty() || (candidate.mesh == &mesh && candidate.surface == surface);
    });
    if (batch == meshes.end()) {
        batch = meshes.emplace(batch);
    }
    batch->mesh = &mesh;
    batch->surface = surface;
    batch->instances.push_back(instance);
    batch->pixelsAcross = std::max(batch->pixelsAcross, pixelsAcross);
}

void View::Clear() {
    for (MeshBatch& batch : meshes) {
        batch.instances.clear();
        // Reset because AddMesh only ever raises it; last frame's size would otherwise hold back
        // the simpler mesh.
        batch.pixelsAcross = 0;
    }
    covered.clear();
    shadowPlan.Clear();
    shadows.Clear();
    effects.Clear();
    labels.Clear();
}

}  // namespace engine
