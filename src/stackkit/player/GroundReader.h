// Probes the ground ahead of the character: whether it may step there, and how high it would stand.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "stackkit/SingleLayer.h"

class GroundReader : public engine::Component {
public:
    // All that counts as ground, and the part of it that can be walked on.
    engine::LayerMask GoundLayers = 0;
    engine::LayerMask WalkableGround = 0;
    // How far to the sides the four rays stand, and how far above the probed point every cast begins.
    float offsetXZ = 0.35f;
    float offsetY = 2;
    float raycastDistance = 20;
    // Of the ground last probed. It cannot hold layer 0, so ground on that layer reads as a change at every probe.
    SingleLayer currentLayer;

    engine::Signal<> GroundLayerChanged;

    bool CanMove(engine::Vector3 position);
    // The mean of where the rays land; `position` itself when none does.
    engine::Vector3 PositionOnGround(engine::Vector3 position) const;
    void UpdateCurrentLayer(int index);
};
