// On the template of one level of a building.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

class StaticUpgradable : public engine::Component {
public:
    int level = 1;
    // Just before the next level takes its place.
    engine::Signal<> UpgradeApplied;

    void Upgraded() { UpgradeApplied(); }
};
