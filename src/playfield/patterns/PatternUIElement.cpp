/*
 * Switches a card between its two looks by asking the save about its pattern type; both looks set
 * both objects, so one is active at a time.
 */
#include "playfield/patterns/PatternUIElement.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "template/save/SaveManager.h"

void PatternUIElement::CheckLocked() const {
    if (SaveManager::Instance()->IsPatternUnlocked(info.patternInfo.patternType)) {
        Unlock();
    } else {
        Lock();
    }
}

void PatternUIElement::Unlock() const {
    patternName->SetText(info.patternInfo.name);
    icon->sprite = info.patternInfo.icon;
    lockedObject->SetActive(false);
    unlockedObject->SetActive(true);
}

void PatternUIElement::Lock() const {
    // The icon is left alone, as Unlock sets it.
    patternName->SetText("??????");
    lockedObject->SetActive(true);
    unlockedObject->SetActive(false);
}
