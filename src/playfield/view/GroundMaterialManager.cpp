/*
 * Writes one pair of colours into the material of each listed renderer, then passes the same pair
 * on to the listeners.
 */
#include "playfield/view/GroundMaterialManager.h"

#include "engine/graphics/MeshRenderer.h"

using namespace engine;

void GroundMaterialManager::SetGroundColor(Color color, Color shadowColor) {
    for (const Ref<MeshRenderer>& renderer : m_renderer) {
        Material& material = renderer->GetMaterial();
        material.color = color;
        material.shadowColor = shadowColor;
    }
    Painted({color, shadowColor});
}
