/*
 * Each enabling switches the button and its visual off and schedules one call that switches both
 * on again.
 */
#include "ui/widgets/ButtonDelayController.h"

#include "engine/canvas/Button.h"
#include "template/BehaviourExtentions.h"

void ButtonDelayController::OnEnable() {
    SetReady(false);
    InvokeAction(*this, {this, [this] { SetReady(true); }}, delay);
}

void ButtonDelayController::SetReady(bool ready) {
    button->interactable = ready;
    SetActiveIfPresent(ButtonVisual, ready);
}
