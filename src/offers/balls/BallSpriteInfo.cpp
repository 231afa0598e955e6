/*
 * Searches the entries in order. The returned pointer is borrowed from the entry's shared pointer,
 * and is also null if that is empty.
 */
#include "offers/balls/BallSpriteInfo.h"

#include <algorithm>

const BallVisualSet* BallSpriteInfo::Find(PoolType type) const {
    const auto entry = std::ranges::find(objectIcons, type, &RewardedObjectIconInfo::type);
    return entry == objectIcons.end() ? nullptr : entry->ballObject.get();
}
