/*
 * Adds one quad to the view's effects, spanned by the object's x and y axes. When it faces the
 * eye, only the lengths of those axes count, so scale still applies.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/core/Shared.h"
#include "engine/graphics/Picture.h"

namespace engine {

void SpriteRenderer::Draw(View& view) const {
    const Matrix4& toWorld = GetTransform().WorldMatrix();
    const Vector3 across = facesEye ? view.right * glm::length(toWorld[0]) : Vector3(toWorld[0]);
    const Vector3 along = facesEye ? view.up * glm::length(toWorld[1]) : Vector3(toWorld[1]);
    Shared<MotifSheet>().AddQuad(view.effects, motif, toWorld[3], across * 0.5f, along * 0.5f, material.color);
}

}  // namespace engine
