/*
 * Goes through all the buttons and marks the one whose place equals the index, clearing the
 * others; an index outside the list leaves every button unmarked.
 */
#include "playfield/looks/ShopManager.h"

#include "playfield/looks/BallSetButtonManager.h"
#include "playfield/looks/BallsVisualManager.h"

void ShopManager::SetSelectButton() const {
    SelectButton(BallsVisualManager::Instance()->CurrentVisualIndex());
}

void ShopManager::SelectButton(int index) const {
    for (int i = 0; i < std::ssize(ballSetButtons); ++i) {
        ballSetButtons[i]->SetSelectButton(i == index);
    }
}
