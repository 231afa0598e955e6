#include "scenes/common/PanelSorting.h"

#include "scenes/kit/Kit.h"
#include "ui/sorting/InitialTimer.h"
#include "ui/sorting/UISorter.h"

using namespace engine;

void BuildPanelSorter(SceneObject& managers) {
    managers.AddChild("UISorter").AddComponent<UISorter>();
    managers.AddChild("InitialTimer").AddComponent<InitialTimer>();
}

SortingElement& AddSortedContainer(SceneObject& layer, std::string name) {
    SceneObject& container = Kit::Group(layer, std::move(name));
    auto& sorting = container.AddComponent<SortingElement>();
    sorting.element = container;
    // A panel that opens over another would otherwise hide that one and stay hidden itself, with no way out of either.
    sorting.Opening.Add({&sorting, &SortingElement::EnableElement});
    return sorting;
}
