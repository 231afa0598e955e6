/*
 * Looks up whichever reference was left unset, once at creation, and hands the on and off calls to
 * the animator. Without an animator they do nothing.
 */
#include "ui/widgets/ButtonAnimation.h"

#include "engine/canvas/Animator.h"
#include "engine/canvas/Button.h"

using namespace engine;

void ButtonAnimation::OnCreate() {
    if (!buttonComponent) {
        buttonComponent = GetComponent<Button>();
    }
    if (!buttonAnimator) {
        buttonAnimator = GetComponent<Animator>();
    }
}

void ButtonAnimation::Animate(bool playing) const {
    if (buttonAnimator) {
        buttonAnimator->SetEnabled(playing);
    }
}
