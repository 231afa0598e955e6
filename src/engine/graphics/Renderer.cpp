/*
 * Enabling appends the renderer to the shared `Drawables` list, and disabling unlinks it through
 * its own hook, without a search.
 */
#include "engine/graphics/Renderer.h"

#include "engine/core/Shared.h"
#include "engine/graphics/Drawables.h"

namespace engine {

void Renderer::OnEnable() {
    Shared<Drawables>().renderers.push_back(*this);
}

void Renderer::OnDisable() {
    unlink();
}

Bounds Renderer::GetBounds() const {
    const Vector3 position = GetTransform().Position();
    return {position, position};
}

}  // namespace engine
