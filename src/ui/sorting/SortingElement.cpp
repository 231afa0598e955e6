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
    if (element) {
        element->SetActive(true);
    }
}

void SortingElement::DisableElement() {
    if (element) {
        element->SetActive(false);
    }
}
