/*
 * Sets the state, starts the knob's tween and raises the signal, which listeners hear before the
 * knob arrives.
 */
#include "ui/settings/OnOffButton.h"

#include "engine/canvas/Slider.h"
#include "engine/tween/Tweens.h"

using namespace engine;

void OnOffButton::OnOff(bool newOn, bool analytic) {
    AnimateSliderAmount(newOn ? 1 : 0, animationTime);
    // Set before the signal, so a listener that reads `on` finds the new state.
    on = newOn;
    ButtonSwitched(newOn, analytic);
}

void OnOffButton::AnimateSliderAmount(float targetAmount, float time) {
    _currentTween.Kill(true);
    // Without a slider the tween runs from 1 and moves nothing.
    _currentTween = Tweens::Value(this, slider ? slider->Value() : 1.0f, targetAmount, time,
                                  [this](float amount) { ChangeSliderAmount(amount); });
}

void OnOffButton::ChangeSliderAmount(float amount) const {
    if (slider) {
        slider->SetValue(amount);
    }
}
