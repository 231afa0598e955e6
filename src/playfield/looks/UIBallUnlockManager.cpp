/*
 * Passes two events on to every element of the panel: a new top level decides which are unlocked,
 * and a new set of looks changes their icons.
 */
#include "playfield/looks/UIBallUnlockManager.h"

#include "playfield/looks/UIUnlockableElement.h"
#include "template/events/Events.h"

void UIBallUnlockManager::UnlockBall(int maxBallLevel) const {
    for (int level = 0; level < std::ssize(elements); ++level) {
        // The top level itself counts as reached: with maxBallLevel 2, elements 0 to 2 unlock and
        // those from 3 on lock.
        if (level <= maxBallLevel) {
            elements[level]->Unlock();
        } else {
            elements[level]->Lock();
        }
    }
}

void UIBallUnlockManager::ChangeElementsIcons(int newVisualIndex) const {
    for (const auto& element : elements) {
        element->ChangeIconAccordingToNewVisualIndex(newVisualIndex);
    }
}

void UIBallUnlockManager::OnEnable() {
    Listen(On<NewBallLevelAchieved>(), &UIBallUnlockManager::UnlockBall);
    Listen(On<BallVisualChanged>(), &UIBallUnlockManager::ChangeElementsIcons);
}
