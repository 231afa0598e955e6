// Keeps the screen to one panel at a time. It remembers nothing about who is open: any opening hides all the other
// elements' objects, and any closing shows them all again.
#pragma once

#include <vector>

#include "template/Singleton.h"

class SortingElement;

class UISorter : public Tolva::Singleton<UISorter> {
public:
    // What the last call said.
    bool AnElementOpened = false;
    // Raised on every opening and on every closing.
    engine::Signal<> ElementOpened;

    void SetElementOpen(bool open, const SortingElement* elementToDiscard);
    void DisableElements(const SortingElement* elementToDiscard, bool enable);

    // Only the elements that are active by now take part.
    void OnCreate() override;

private:
    std::vector<engine::Ref<SortingElement>> _elements;
};
