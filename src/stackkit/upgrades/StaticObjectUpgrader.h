// Shows a building at one of its levels. An upgrade shrinks it away and grows the next level in its place.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"

class StaticUpgradable;

class StaticObjectUpgrader : public engine::Component {
public:
    // From level 1 up.
    std::vector<engine::ObjectTemplate> ObjectLevels;
    engine::Ref<StaticUpgradable> UpgradableObject;
    // As the new level begins to grow.
    engine::Signal<> Upgraded;

    // Throws for a level that has no template.
    engine::SceneObject& SpawnWithLevel(int level);
    // Does nothing at the top level, or while the last upgrade is still shrinking the building.
    void Upgrade();

private:
    void ReplaceWithNextLevel();

    engine::Tween shrink;
};
