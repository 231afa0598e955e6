/*
 * Reports opening and closing to UISorter; `element` itself changes only in EnableElement and
 * DisableElement, which allow for there being none.
 */
#include "ui/sorting/SortingElement.h"

#include "ui/sorting/UISorter.h"

void SortingElement::SetElementOpened() {
    Opening();
    UISorter::Instance()->SetElementOpen(true, this);
}

void SortingElement::SetElementClosed() {
    UISorter::Instance()->SetElementOpen(false, this);
}

void SortingElement::EnableElement() {
    SetActiveIfPresent(element, true);
}

void SortingElement::DisableElement() {
    SetActiveIfPresent(element, false);
}
