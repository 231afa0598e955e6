/*
 * Each change sets the flag first, then raises the signal, then switches the other elements'
 * objects, so a listener reads the new flag but still finds those objects as they were.
 */
#include "ui/sorting/UISorter.h"

#include "ui/sorting/SortingElement.h"

using namespace engine;

void UISorter::OnCreate() {
    Singleton::OnCreate();
    _elements = FindAll<SortingElement>();
}

void UISorter::SetElementOpen(bool open, const SortingElement* elementToDiscard) {
    AnElementOpened = open;
    ElementOpened();
    DisableElements(elementToDiscard, !open);
}

void UISorter::DisableElements(const SortingElement* elementToDiscard, bool enable) {
    for (const Ref<SortingElement>& sorted : _elements) {
        if (sorted && sorted.Get() != elementToDiscard && sorted->element) {
            sorted->element->SetActive(enable);
        }
    }
}
