// Switches a button's animator on and off. What is not set is taken from its own object.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

class ButtonAnimation : public engine::Component {
public:
    engine::Ref<engine::Button> buttonComponent;
    engine::Ref<engine::Animator> buttonAnimator;

    void StartAnimation() const { Animate(true); }
    void StopAnimation() const { Animate(false); }

    void OnCreate() override;

private:
    void Animate(bool playing) const;
};
