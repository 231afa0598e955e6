#include "library/objects/RendererExtentions.h"

#include <utility>

#include "engine/core/Log.h"
#include "library/collections/ListExtentions.h"
#include "library/routines/CoroutineHelper.h"

using namespace engine;

namespace Tolva::Extensions {
namespace {

Routine ClearTrail(Ref<TrailRenderer> trail) {
    constexpr float kBeingCleared = -1;
    if (!trail) {
        Log::Error("Attempted to clear TrailRenderer, but trail is null.");
        co_return;
    }
    if (trail->time == kBeingCleared) {
        Log::Warning("Attempted to clear TrailRenderer twice.");
        co_return;
    }
    const float pointLifetime = std::exchange(trail->time, kBeingCleared);
    co_await WaitForEndOfFrame();
    if (trail) {
        trail->time = pointLifetime;
    }
}

}  // namespace

bool RendererExtentions::IsVisibleFrom(const Renderer& renderer, const Camera& camera) {
    return camera.GetFrustum().Touches(renderer.GetBounds());
}

bool MeshRendererExtentions::SharedMaterialsContains(const MeshRenderer& meshRenderer, const MaterialPtr& material) {
    return ListExtentions::Contains(meshRenderer.sharedMaterials, material);
}

void MeshRendererExtentions::AddToSharedMaterials(MeshRenderer& meshRenderer, MaterialPtr material) {
    meshRenderer.sharedMaterials.push_back(std::move(material));
}

bool MeshRendererExtentions::RemoveFromSharedMaterials(MeshRenderer& meshRenderer, const MaterialPtr& material) {
    auto& materials = meshRenderer.sharedMaterials;
    const int index = ListExtentions::IndexOf(materials, material);
    if (index >= 0) {
        materials.erase(materials.begin() + index);
    }
    return index >= 0;
}

void TrailRendererExtentions::Clear(Ref<TrailRenderer> trail) {
    Helpers::CoroutineHelper::Execute(ClearTrail(trail));
}

}  // namespace Tolva::Extensions
