// Makes the next-stage button answer every progress point, and shows its text in place of a full bar.
#pragma once

#include "engine/core/Component.h"

class ButtonClickAnimation;
class LevelProgressManager;

class NextLevelButton : public engine::Component {
public:
    engine::Ref<engine::SceneObject> nextLevelText;

    void ProgressChanged();
    void ProgressActivityChanged(bool activity) { EnableNextLevelText(!activity); }
    void EnableNextLevelText(bool enable) const { nextLevelText->SetActive(enable); }

    void OnCreate() override;
    void OnEnable() override;

private:
    engine::Ref<ButtonClickAnimation> animComp;
};
