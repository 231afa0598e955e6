// One ball level in the ball panel: a secret until it has been reached, and then its look in the worn set.
#pragma once

#include <memory>

#include "playfield/looks/BallVisualSet.h"

namespace engine {
class Image;
}

class UIUnlockableElement : public engine::Component {
public:
    std::shared_ptr<const BallVisualSet> visualSet;
    engine::Ref<engine::SceneObject> lockedImage;
    engine::Ref<engine::SceneObject> unlockedImage;
    engine::Ref<engine::Image> iconImage;
    bool unlocked = false;

    void Unlock() { SetUnlocked(true); }
    void Lock() { SetUnlocked(false); }
    // An index without a look leaves the icon as it is.
    void ChangeIconAccordingToNewVisualIndex(int index) const;
    void SetIcon(const engine::Sprite& sprite) const;

private:
    void SetUnlocked(bool reached);
};
