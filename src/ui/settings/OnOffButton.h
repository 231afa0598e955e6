// A slider that is drawn as a switch. The state changes at once, and the knob follows.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Slider;
}

class OnOffButton : public engine::Component {
public:
    // 0 is off and 1 is on.
    engine::Ref<engine::Slider> slider;
    bool on = false;
    float animationTime = 0.5f;
    // The new state, and whether it is news for the analytics. Raised even when the state stays the same.
    engine::Signal<bool, bool> ButtonSwitched;

    // The player's press; both flip the switch.
    void CheckAmount() { OnOff(!on, true); }
    void OnValueChanged() { CheckAmount(); }

    void OnOff(bool newOn, bool analytic);
    // A movement that is still under way jumps to its end first.
    void AnimateSliderAmount(float targetAmount, float time);
    void ChangeSliderAmount(float amount) const;

private:
    engine::Tween _currentTween;
};
