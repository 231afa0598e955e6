/*
 * Swaps a building for its next level in two tweens. Upgrade starts the shrinking, and its
 * completion calls ReplaceWithNextLevel, which spawns the new copy and lets it grow. The level is
 * read from the spawned copy and never written here, so each template must carry its own number.
 */
#include "stackkit/upgrades/StaticObjectUpgrader.h"

#include "engine/tween/Tweens.h"
#include "stackkit/upgrades/StaticUpgradable.h"

using namespace engine;

namespace {

constexpr float kScaleTime = 0.5f;

}  // namespace

SceneObject& StaticObjectUpgrader::SpawnWithLevel(int level) {
    SceneObject& copy = Instantiate(ObjectLevels.at(level - 1), GetObject());
    UpgradableObject = copy.GetComponent<StaticUpgradable>();
    return copy;
}

void StaticObjectUpgrader::Upgrade() {
    // With three templates, level 2 can still be upgraded and level 3 cannot.
    if (!UpgradableObject || UpgradableObject->level >= std::ssize(ObjectLevels) || shrink.IsPlaying()) {
        return;
    }
    Transform& shown = UpgradableObject->GetTransform();
    // It may still be growing.
    Tweens::Kill(shown);
    shrink =
        Tweens::Scale(shown, Vector3(0), kScaleTime).OnComplete({this, &StaticObjectUpgrader::ReplaceWithNextLevel});
}

void StaticObjectUpgrader::ReplaceWithNextLevel() {
    // Held here because SpawnWithLevel points UpgradableObject at the new copy.
    StaticUpgradable& old = *UpgradableObject;
    old.Upgraded();
    Destroy(old.GetObject());
    Transform& next = SpawnWithLevel(old.level + 1).GetTransform();
    next.SetLocalScale(Vector3(0));
    Tweens::Scale(next, Vector3(1), kScaleTime);
    Upgraded();
}
