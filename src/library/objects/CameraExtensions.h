// Changes to which layers a camera draws.
#pragma once

#include <concepts>
#include <string_view>

#include "engine/graphics/Camera.h"
#include "engine/physics/LayerMask.h"

namespace Tolva::Extensions::CameraExtensions {

// A mask, or the name of one layer. A name that no layer has throws.
struct LayerChoice {
    LayerChoice(engine::LayerMask layerMask) : bits(layerMask) {}
    LayerChoice(const std::convertible_to<std::string_view> auto& layer)
        : bits(engine::MaskOf(engine::Layers::Named(layer))) {}

    engine::LayerMask bits;
};

inline void LayerCullingShow(engine::Camera& cam, LayerChoice layers) {
    cam.cullingMask |= layers.bits;
}

inline void LayerCullingHide(engine::Camera& cam, LayerChoice layers) {
    cam.cullingMask &= ~layers.bits;
}

inline void LayerCullingToggle(engine::Camera& cam, LayerChoice layers) {
    cam.cullingMask ^= layers.bits;
}

// True when any of the layers is drawn.
inline bool LayerCullingIncludes(const engine::Camera& cam, LayerChoice layers) {
    return (cam.cullingMask & layers.bits) != 0;
}

// Switching on does nothing while any of the layers is drawn already.
inline void LayerCullingToggle(engine::Camera& cam, LayerChoice layers, bool isOn) {
    if (!isOn) {
        LayerCullingHide(cam, layers);
    } else if (!LayerCullingIncludes(cam, layers)) {
        LayerCullingShow(cam, layers);
    }
}

}  // namespace Tolva::Extensions::CameraExtensions
