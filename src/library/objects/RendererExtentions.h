// Operations on the kinds of renderer.
#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/TrailRenderer.h"

namespace Tolva::Extensions {
namespace RendererExtentions {

// Whether any of the renderer's bounds lies in the camera's view, hidden or not.
bool IsVisibleFrom(const engine::Renderer& renderer, const engine::Camera& camera);

}  // namespace RendererExtentions

namespace MeshRendererExtentions {

bool SharedMaterialsContains(const engine::MeshRenderer& meshRenderer, const engine::MaterialPtr& material);
// Even when it is there already.
void AddToSharedMaterials(engine::MeshRenderer& meshRenderer, engine::MaterialPtr material);
// Removes the last occurrence; false when there is none.
bool RemoveFromSharedMaterials(engine::MeshRenderer& meshRenderer, const engine::MaterialPtr& material);

}  // namespace MeshRendererExtentions

namespace TrailRendererExtentions {

// Hides the trail until the end of the frame, which drops its points. Needs the scene's CoroutineHelper.
void Clear(engine::Ref<engine::TrailRenderer> trail);

}  // namespace TrailRendererExtentions
}  // namespace Tolva::Extensions
