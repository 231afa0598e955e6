#include "engine/core/Lifespan.h"

namespace engine {

void Lifespan::TakeSlot() const {
    if (freeSlots.empty()) {
        slot = static_cast<std::uint32_t>(generations.size());
        generations.push_back(1);
        // Room for every slot, so that ending a span never allocates.
        freeSlots.reserve(generations.capacity());
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
    }
}

Lifespan::~Lifespan() {
    if (slot != kNoSlot) {
        EndInTable();
        freeSlots.push_back(slot);
    }
}

void Lifespan::EndInTable() {
    // Generation 0 belongs to the empty watch.
    if (++generations[slot] == 0) {
        generations[slot] = 1;
    }
}

}  // namespace engine
