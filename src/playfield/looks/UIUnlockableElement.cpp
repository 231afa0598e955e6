/*
 * Switches one element between its locked and unlocked images, and sets its icon from the worn
 * set. The icon changes even while the element is locked, so unlocking needs no further update.
 */
#include "playfield/looks/UIUnlockableElement.h"

#include "engine/canvas/Image.h"

void UIUnlockableElement::ChangeIconAccordingToNewVisualIndex(int index) const {
    if (index >= 0 && index < std::ssize(visualSet->ballVisuals)) {
        SetIcon(visualSet->ballVisuals[index].icon);
    }
}

void UIUnlockableElement::SetIcon(const engine::Sprite& sprite) const {
    iconImage->sprite = sprite;
}

void UIUnlockableElement::SetUnlocked(bool reached) {
    lockedImage->SetActive(!reached);
    unlockedImage->SetActive(reached);
    unlocked = reached;
}
