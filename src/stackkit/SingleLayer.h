// One physics layer, as an editor value.
#pragma once

#include "engine/physics/LayerMask.h"

class SingleLayer {
public:
    SingleLayer() = default;
    explicit SingleLayer(int index) { Set(index); }

    int LayerIndex() const { return m_LayerIndex; }
    engine::LayerMask Mask() const { return engine::MaskOf(m_LayerIndex); }

    // Ignores what lies outside 1..31, so there is no way back to layer 0.
    void Set(int index) {
        if (index > 0 && index < engine::kLayerCount) {
            m_LayerIndex = index;
        }
    }

private:
    int m_LayerIndex = 0;
};
