// The slots in which minimised buttons stand: one for each child of its object, filled in their order.
#pragma once

#include <vector>

#include "template/Singleton.h"

class MinimizedRewardedManager;

struct MinimizedRewardedPositionInfo {
    engine::Ref<engine::Transform> transform;
    engine::Ref<MinimizedRewardedManager> minimized;
};

class MinimizedRewardedPositionsManager : public Tolva::Singleton<MinimizedRewardedPositionsManager> {
public:
    std::vector<MinimizedRewardedPositionInfo> positions;

    bool IsThereAvailableSlot() { return GetAvailablePosition() != nullptr; }
    MinimizedRewardedPositionInfo* GetAvailablePosition() { return SlotOf(nullptr); }
    bool HasMinimizedObject(const MinimizedRewardedManager& minimized) { return SlotOf(&minimized) != nullptr; }
    void SetRewardedToAvailablePosition(MinimizedRewardedManager& minimized);
    void ClearSlot(const MinimizedRewardedManager& minimized);

    void OnCreate() override;
    // The slots move when the window changes its shape.
    void OnLateUpdate() override;

private:
    MinimizedRewardedPositionInfo* SlotOf(const MinimizedRewardedManager* minimized);
};
