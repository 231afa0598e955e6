#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// Colours along a line from 0 to 1. Before the first key and after the last it keeps that key's colour; with no
// keys it is white.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    // In any order.
    Gradient(std::initializer_list<Key> keys);

    Color Evaluate(float time) const;

private:
    std::vector<Key> keys;
};

}  // namespace engine
