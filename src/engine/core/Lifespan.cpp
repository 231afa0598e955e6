#include "engine/core/Lifespan.h"

namespace engine {

Lifespan::Lifespan() : slot(static_cast<std::uint32_t>(generations.size())) {
    if (freeSlots.empty()) {
        generations.push_back(1);
        // Room for every slot, so that ending a span never allocates.
        freeSlots.reserve(generations.capacity());
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
    }
}

Lifespan::~Lifespan() {
    Renew();
    freeSlots.push_back(slot);
}

void Lifespan::Renew() {
    // Generation 0 belongs to the empty watch.
    if (++generations[slot] == 0) {
        generations[slot] = 1;
    }
}

}  // namespace engine
