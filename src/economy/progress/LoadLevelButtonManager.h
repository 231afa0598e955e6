// The look of a stage-switch button: usable or dimmed, locked or not.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class LoadLevelButtonManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> allImages;
    // Both optional.
    engine::Ref<engine::SceneObject> lockedObject;
    engine::Ref<engine::SceneObject> unlockedObject;
    bool active = true;

    void Activate() { SetLook(true); }
    void Deactivate() { SetLook(false); }
    void Lock() const { ShowLock(true); }
    void Unlock() const { ShowLock(false); }
    void NextLevelAchieved();

    void OnCreate() override;
    void OnEnable() override;

private:
    void SetLook(bool usable);
    void ShowLock(bool locked) const;

    engine::Ref<engine::Button> _button;
    std::vector<float> _imagesAlphas;
};
