/*
 * Keeps the worn set's index in the game save alone, with no copy here. ChangeVisual stores it
 * before raising the event, so listeners that ask for the current index get the new one.
 */
#include "playfield/looks/BallsVisualManager.h"

#include "template/events/Events.h"
#include "template/save/SaveManager.h"

int BallsVisualManager::CurrentVisualIndex() const {
    return SaveManager::Instance()->gameSave.visualSetIndex;
}

void BallsVisualManager::SetCurrentVisualIndex(int visualIndex) {
    SaveManager::Instance()->gameSave.visualSetIndex = visualIndex;
}

void BallsVisualManager::ChangeVisual(int visualIndex) {
    SetCurrentVisualIndex(visualIndex);
    Raise<BallVisualChanged>(visualIndex);
}

void BallsVisualManager::OnEnable() {
    // A load can bring another index, so the selection is announced again.
    Listen(On<GameLoadFinished>(), &BallsVisualManager::ChangeVisualInitially);
}
