/*
 * Ties the life of an object's clones to its own: enabling activates those that still exist,
 * disabling destroys them. Entries of destroyed clones are dropped before the list is added to or
 * walked here.
 */
#include "ui/cloning/OriginalCanvasElement.h"

#include "ui/cloning/ClonedCanvasElement.h"

using namespace engine;

void OriginalCanvasElement::AddClone(ClonedCanvasElement& clone) {
    RemoveAllNull();
    Clones.emplace_back(clone);
}

void OriginalCanvasElement::RemoveAllNull() {
    std::erase(Clones, nullptr);
}

bool OriginalCanvasElement::IsCanvasContain(const Canvas& canvas) const {
    return std::ranges::any_of(Clones,
                               [&canvas](const auto& clone) { return clone && clone->canvas.Get() == &canvas; });
}

void OriginalCanvasElement::OnEnable() {
    RemoveAllNull();
    for (const Ref<ClonedCanvasElement>& clone : Clones) {
        clone->GetObject().SetActive(true);
    }
}

void OriginalCanvasElement::OnDisable() {
    RemoveAllNull();
    // The list is emptied before the first Destroy, so nothing that changes Clones meanwhile can
    // upset the loop.
    for (const Ref<ClonedCanvasElement>& clone : std::exchange(Clones, {})) {
        Destroy(clone->GetObject());
    }
}
