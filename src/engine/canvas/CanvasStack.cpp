/*
 * Flatten sorts the canvases, refreshes them and walks each tree from parent to child, writing one
 * list from back to front. Drawing order is the order of that list, and FindControl searches it
 * from the end, so what is seen in front is also touched first. Each entry carries the appearance
 * gathered from its ancestors, so it can be used without going back up the tree. Both public lists
 * share one buffer, so asking for either ends the span of the other.
 */
#include "engine/canvas/CanvasStack.h"

#include <algorithm>

#include <boost/container/small_vector.hpp>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/PointerTarget.h"
#include "engine/canvas/Transition.h"
#include "engine/graphics/Renderer.h"
#include "engine/system/Screen.h"

namespace engine {
namespace {

// What a canvas wants to know of one object's enabled components.
struct Contents {
    explicit Contents(const SceneObject& object) {
        for (const auto& component : object.Components()) {
            const Component& held = *component;
            // Compares exact types, so a class derived from Image would not count as an image
            // below.
            const std::type_info& type = typeid(held);
            if (!component->IsEnabled() || type == typeid(RectTransform)) {
                continue;
            }
            if (auto* element = dynamic_cast<CanvasElement*>(component.get())) {
                elements.push_back(element);
                hasImage = hasImage || type == typeid(Image);
                hasModel = hasModel || type == typeid(CanvasModel);
            } else {
                hasModel = hasModel || dynamic_cast<Renderer*>(component.get()) != nullptr;
            }
        }
    }

    boost::container::small_vector<CanvasElement*, 6> elements;
    bool hasImage = false;
    bool hasModel = false;
};

// True when the area lies wholly to one side of the clip on either axis. Areas that merely touch
// at an edge are kept.
bool IsMaskedAway(const Rect& area, const Rect& clip) {
    return glm::any(glm::lessThan(area.max, clip.min)) || glm::any(glm::greaterThan(area.min, clip.max));
}

// A branch inside one that is leaving is drawn with that one.
bool LeavesByItself(const Transition& transition) {
    // The search starts at the parent, so the transition cannot find itself.
    const Ref<SceneObject> parent = transition.GetObject().Parent();
    const Ref<Transition> outer = parent ? parent->GetComponentInParent<Transition>() : nullptr;
    return transition.IsLeaving() && !(outer && outer->IsLeaving());
}

bool Stops(const ShownElement& shown, Vector2 pixel) {
    // Entries for models have no element, so they never stop a touch.
    if (!shown.element || !shown.appearance.takesPointer || !shown.appearance.clip.Contains(pixel)) {
        return false;
    }
    const RectTransform& rect = shown.element->GetRect();
    return !rect.ScreenRect().IsEmpty() && shown.element->StopsPointer(rect.ScreenToLocal(pixel));
}

}  // namespace

// Needs an entry with an element.
Rect ShownElement::VisibleRect() const {
    return element->GetRect().ScreenRect().Intersection(appearance.clip).Intersection({Vector2(0), Screen::Size()});
}

void CanvasStack::Add(Canvas& canvas) {
    canvases.emplace_back(canvas);
}

void CanvasStack::Remove(Canvas& canvas) {
    std::erase(canvases, Ref(canvas));
}

void CanvasStack::AddLeaving(Transition& transition) {
    // Listed once at most, or a branch that leaves again before it was forgotten would be drawn
    // twice.
    std::erase(leaving, Ref(transition));
    leaving.emplace_back(transition);
}

void CanvasStack::Refresh() {
    for (const Ref<Canvas>& canvas : canvases) {
        canvas->FitToScreen();
    }
    // Flatten follows these references without a check, so destroyed transitions have to go first.
    std::erase_if(leaving, [](const Ref<Transition>& transition) { return !transition || !transition->IsLeaving(); });
}

std::span<const ShownElement> CanvasStack::Active(int display) {
    return Flatten(display, false);
}

std::span<const ShownElement> CanvasStack::ActiveAndLeaving(int display) {
    return Flatten(display, true);
}

std::span<const ShownElement> CanvasStack::Flatten(int display, bool withLeaving) {
    const auto order = [](const Ref<Canvas>& canvas) { return canvas->sortOrder; };
    // The sort order is a public field that may change at any time, so it is checked on each call.
    // The stable sort leaves canvases of equal order as they were enabled, the latest in front.
    if (!std::ranges::is_sorted(canvases, {}, order)) {
        std::ranges::stable_sort(canvases, {}, order);
    }
    Refresh();
    shown.clear();
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas->targetDisplay != display) {
            continue;
        }
        AddBranch(canvas->GetObject(), {}, false);
        for (const Ref<Transition>& transition : leaving) {
            SceneObject& branch = transition->GetObject();
            // A leaving branch comes after its whole canvas, so it covers that canvas but not the
            // next one. It starts from a fresh appearance, so the tints and masks of its ancestors
            // do not reach it.
            if (withLeaving && LeavesByItself(*transition) && branch.GetComponentInParent<Canvas>() == canvas) {
                AddBranch(branch, {}, false);
            }
        }
    }
    return shown;
}

// The appearance is passed by value, so what a child changes reaches its own children but not its
// siblings.
void CanvasStack::AddBranch(SceneObject& object, Appearance appearance, bool insideModel) {
    const Contents contents(object);
    // Having an image means that the elements are not empty. The clip is still the parent's here,
    // as this object's own mask has not been applied.
    if (contents.hasImage && IsMaskedAway(contents.elements.front()->GetRect().ScreenRect(), appearance.clip)) {
        return;
    }
    // All elements restyle before one is listed, so a group added after an image still fades that
    // image.
    for (const CanvasElement* element : contents.elements) {
        element->Restyle(appearance);
    }
    for (CanvasElement* element : contents.elements) {
        shown.push_back({&object, element, appearance});
    }
    // Only the topmost object with models gets this entry. Its descendants are told that they are
    // inside, as a second entry would draw their models again.
    if (contents.hasModel && !insideModel) {
        shown.push_back({&object, nullptr, appearance});
    }
    for (SceneObject* child : object.Children()) {
        // A canvas inside another has its own place in the order.
        if (child->IsActiveSelf() && !child->GetComponent<Canvas>()) {
            AddBranch(*child, appearance, insideModel || contents.hasModel);
        }
    }
}

SceneObject* FindControl(std::span<const ShownElement> elements, Vector2 pixel) {
    const auto front = std::find_if(elements.rbegin(), elements.rend(),
                                    [pixel](const ShownElement& shown) { return Stops(shown, pixel); });
    if (front == elements.rend()) {
        return nullptr;
    }
    // An element that stops the touch but has no control on or above it gives null, and nothing
    // behind it is tried.
    const Ref<PointerTarget> control = front->object->GetComponentInParent<PointerTarget>();
    return control ? &control->GetObject() : nullptr;
}

}  // namespace engine
