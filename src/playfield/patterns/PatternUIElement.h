// One pattern's card, which keeps name and icon secret until the pattern has been seen. It reads the save whenever it
// is enabled, so it must begin inactive.
#pragma once

#include "engine/core/Component.h"
#include "playfield/patterns/PatternInfo.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

struct PatternUIElementInfo {
    PatternInfo patternInfo;
};

class PatternUIElement : public engine::Component {
public:
    PatternUIElementInfo info;
    engine::Ref<engine::Text> patternName;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::SceneObject> unlockedObject;
    engine::Ref<engine::SceneObject> lockedObject;

    void CheckLocked() const;
    void Unlock() const;
    void Lock() const;

    void OnEnable() override { CheckLocked(); }
};
