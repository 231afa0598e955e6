/*
 * Switches the panel before raising the signal, so listeners find it in its new state; the sorting
 * element, if any, hears last.
 */
#include "ui/PanelActivityController.h"

#include "ui/sorting/SortingElement.h"

void PanelActivityController::OpenPanel() {
    panel->SetActive(true);
    PanelOpened();
    if (sortingElement) {
        sortingElement->SetElementOpened();
    }
}

void PanelActivityController::ClosePanel() {
    panel->SetActive(false);
    PanelClosed();
    if (sortingElement) {
        sortingElement->SetElementClosed();
    }
}
