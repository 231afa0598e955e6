#pragma once

#include <vector>

// The entry that a saved position stands for in an order that repeats. Null when the order is empty.
template <class Entry>
const Entry* EntryInOrder(const std::vector<Entry>& order, int position) {
    return order.empty() ? nullptr : &order[static_cast<unsigned>(position) % order.size()];
}
