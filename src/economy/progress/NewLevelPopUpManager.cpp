/*
 * Raises the pop-up when NewLevelAchieved fires and takes it down again. Subscribing in OnCreate
 * rather than OnEnable lets the announcement arrive while the component is disabled.
 */
#include "economy/progress/NewLevelPopUpManager.h"

#include "economy/Figure.h"
#include "economy/progress/LoadSceneButtonsManager.h"
#include "engine/canvas/Text.h"
#include "template/events/Events.h"
#include "ui/sorting/SortingElement.h"

void NewLevelPopUpManager::EnablePopUp(int newLevelIndex) {
    sortingElement->SetElementOpened();
    // The event carries an index from 0 and the text counts from 1, so index 1 reads as 2.
    SetLevelText(Figure::Whole(newLevelIndex + 1));
    EnablePanel();
}

void NewLevelPopUpManager::NextLevel() {
    loadSceneButtonsManager->LoadNextScene();
}

void NewLevelPopUpManager::DisablePanel() {
    panel->SetActive(false);
    sortingElement->SetElementClosed();
}

void NewLevelPopUpManager::SetLevelText(std::string_view text) const {
    levelText->SetText(text);
}

void NewLevelPopUpManager::OnCreate() {
    On<NewLevelAchieved>().AddListener({this, &NewLevelPopUpManager::EnablePopUp});
}
