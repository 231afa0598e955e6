/*
 * Switches the casting and the receiving of shadows together, on the renderer of its own object.
 */
#include "playfield/looks/BallVisualSet.h"

#include "engine/graphics/MeshRenderer.h"

void BallShadowSettings::OpenCloseShadow(bool open) const {
    const auto renderer = GetComponent<engine::MeshRenderer>();
    renderer->castsShadows = open;
    renderer->receivesShadows = open;
}
