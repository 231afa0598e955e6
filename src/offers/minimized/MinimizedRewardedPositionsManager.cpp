/*
 * Gives minimised buttons their places on screen. A slot whose minimized is null is free, and
 * taking, freeing and testing all rest on the search in SlotOf. OnLateUpdate keeps each held
 * button on its slot.
 */
#include "offers/minimized/MinimizedRewardedPositionsManager.h"

#include "offers/minimized/MinimizedRewardedManager.h"

using namespace engine;

void MinimizedRewardedPositionsManager::OnCreate() {
    Singleton::OnCreate();
    for (SceneObject* slot : GetObject().Children()) {
        positions.push_back({.transform = slot->GetTransform(), .minimized = nullptr});
    }
}

void MinimizedRewardedPositionsManager::OnLateUpdate() {
    for (const MinimizedRewardedPositionInfo& slot : positions) {
        if (slot.minimized) {
            slot.minimized->SetMinimizedPosition(slot.transform->Position());
        }
    }
}

void MinimizedRewardedPositionsManager::SetRewardedToAvailablePosition(MinimizedRewardedManager& minimized) {
    if (MinimizedRewardedPositionInfo* slot = GetAvailablePosition()) {
        minimized.SetMinimizedPosition(slot->transform->Position());
        slot->minimized = minimized;
    }
}

void MinimizedRewardedPositionsManager::ClearSlot(const MinimizedRewardedManager& minimized) {
    // A button that holds no slot changes nothing, so hiding one twice does no harm here.
    if (MinimizedRewardedPositionInfo* slot = SlotOf(&minimized)) {
        slot->minimized = nullptr;
    }
}

MinimizedRewardedPositionInfo* MinimizedRewardedPositionsManager::SlotOf(const MinimizedRewardedManager* minimized) {
    // A search for null finds the first free slot, which is how GetAvailablePosition works. The
    // pointer returned holds only until positions grows.
    const auto slot = std::ranges::find(positions, minimized, [](const auto& info) { return info.minimized.Get(); });
    return slot == positions.end() ? nullptr : &*slot;
}
