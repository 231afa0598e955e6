/*
 * Keeps one shared table of 32 layers, each with a name and a mask of the layers it meets.
 * SetMeeting writes both sides of a pair, so the relation stays symmetric and a caller may test it
 * from either layer.
 */
#include "engine/physics/LayerMask.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Shared.h"

namespace engine::Layers {
namespace {

struct Layer {
    std::string name;
    LayerMask meets = kAllLayers;
};

using Table = std::array<Layer, kLayerCount>;

void SetBit(LayerMask& mask, int layer, bool set) {
    mask = set ? mask | MaskOf(layer) : mask & ~MaskOf(layer);
}

}  // namespace

void SetName(int layer, std::string name) {
    Shared<Table>().at(layer).name = std::move(name);
}

int Named(std::string_view name) {
    const Table& table = Shared<Table>();
    const auto found = std::ranges::find(table, name, &Layer::name);
    // Layers start without a name, so an empty one would otherwise find the first unnamed layer.
    if (name.empty() || found == table.end()) {
        throw std::invalid_argument(fmt::format("No layer is named \"{}\"", name));
    }
    return static_cast<int>(found - table.begin());
}

void SetMeeting(int layer, int otherLayer, bool meet) {
    Layer& first = Shared<Table>().at(layer);
    Layer& second = Shared<Table>().at(otherLayer);
    // For layers 3 and 5, bit 5 changes in the mask of 3 and bit 3 in that of 5.
    SetBit(first.meets, otherLayer, meet);
    SetBit(second.meets, layer, meet);
}

LayerMask MetBy(int layer) {
    return Shared<Table>().at(layer).meets;
}

}  // namespace engine::Layers
