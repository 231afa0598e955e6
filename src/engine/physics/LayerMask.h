// Layers run from 0 to 31. A mask is a set of them, with layer n as bit n.
#pragma once

#include <string>
#include <string_view>

namespace engine {

using LayerMask = int;

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = ~0;

// Only the lowest five bits of the layer count.
constexpr LayerMask MaskOf(int layer) {
    return static_cast<LayerMask>(1U << (static_cast<unsigned>(layer) % kLayerCount));
}

constexpr bool Includes(LayerMask mask, int layer) {
    return (mask & MaskOf(layer)) != 0;
}

// What is set here lasts as long as the application. A layer outside 0..31 throws.
namespace Layers {

void SetName(int layer, std::string name);
// Throws for a name that no layer has.
int Named(std::string_view name);

// Colliders on two layers that do not meet pass through each other unheard. At first all layers meet.
void SetMeeting(int layer, int otherLayer, bool meet);
LayerMask MetBy(int layer);

}  // namespace Layers
}  // namespace engine
