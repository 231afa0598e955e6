#include "engine/graphics/Picture.h"

namespace engine {

void View::AddMesh(const Mesh& mesh, Surface surface, const MeshInstance& instance) {
    auto batch = std::ranges::find_if(meshes, [&](const MeshBatch& candidate) {
        return candidate.instances.empty() || (candidate.mesh == &mesh && candidate.surface == surface);
    });
    if (batch == meshes.end()) {
        batch = meshes.emplace(batch);
    }
    batch->mesh = &mesh;
    batch->surface = surface;
    batch->instances.push_back(instance);
}

void View::Clear() {
    for (MeshBatch& batch : meshes) {
        batch.instances.clear();
    }
    shadowPlan.Clear();
    shadows.Clear();
    effects.Clear();
    labels.Clear();
}

}  // namespace engine
