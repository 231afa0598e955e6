/*
 * Sorts the keys once by time, so that a binary search finds the pair around a given time to blend
 * between.
 */
#include "engine/graphics/Gradient.h"

#include "engine/math/Math.h"

namespace engine {

Gradient::Gradient(std::initializer_list<Key> keys) : keys(keys) {
    // Stable, so of two keys at one time the later given wins from that time on: a hard step.
    std::ranges::stable_sort(this->keys, {}, &Key::time);
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) {
        return kWhite;
    }
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return next->color;
    }
    const Key& previous = *std::prev(next);
    if (next == keys.end()) {
        return previous.color;
    }
    return Lerp(previous.color, next->color, InverseLerp(previous.time, next->time, time));
}

}  // namespace engine
