#pragma once

#include <span>

#include "template/upgrades/Upgrade.h"

// The mean price of the upgrades' next levels on a stage; 0 when there are none.
inline float AverageCost(std::span<const engine::Ref<Upgrade>> upgrades, int stage) {
    float sum = 0;
    for (const engine::Ref<Upgrade>& upgrade : upgrades) {
        sum += static_cast<float>(upgrade->CalculateUpgradeCost(stage));
    }
    return upgrades.empty() ? 0 : sum / static_cast<float>(upgrades.size());
}
