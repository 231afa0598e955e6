// Labels a panel with its kind, and with the kinds that it should not share the screen with. Keeping them apart is the
// sorter's work.
#pragma once

#include <vector>

#include "engine/core/Component.h"

enum class UIPanelType { Rewarded, RateUs, Shop };

class UIEnableController : public engine::Component {
public:
    UIPanelType myPanelType = UIPanelType::Rewarded;
    std::vector<UIPanelType> conflictingTypes;
};
