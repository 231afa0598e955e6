/*
 * Carries the frame's pointer input to the controls, paints the canvases and answers questions
 * about what they show. All of it reads the shared CanvasStack. DispatchPointers refreshes that
 * stack before it routes anything, because the PointerRouter calls back into ControlAt, which
 * searches the stack's active entries for display 0.
 */
#include "engine/canvas/Canvases.h"

#include <optional>

#include "engine/canvas/CanvasStack.h"
#include "engine/canvas/PointerRouter.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/paint/Painter.h"
#include "engine/core/Shared.h"
#include "engine/graphics/DrawList.h"
#include "engine/input/Input.h"

namespace engine::Canvases {
namespace {

// Tries the middle first, and then further and further out.
std::optional<Vector2> PointThatHits(const ShownElement& control, std::span<const ShownElement> elements) {
    // These shares give up to 25 points, tried row by row: an area 100 wide is probed at 50, 30,
    // 70, 10 and 90.
    constexpr std::array kShares{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    const Rect area = control.VisibleRect();
    if (area.IsEmpty()) {
        return std::nullopt;
    }
    for (const float y : kShares) {
        for (const float x : kShares) {
            const Vector2 point = area.min + area.Size() * Vector2(x, y);
            // Objects are compared, not elements, so a hit on another control of the same object
            // counts too.
            if (FindControl(elements, point) == control.object) {
                return point;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

void DispatchPointers() {
    Shared<CanvasStack>().Refresh();
    for (const Touch& touch : Input::Touches()) {
        Shared<PointerRouter>().Route(touch);
    }
    if (Input::WheelDelta() != 0) {
        PointerRouter::RouteWheel(Input::PointerPosition(), Input::WheelDelta());
    }
}

void Draw(DrawList& list, int display) {
    list.Clear();
    for (const ShownElement& shown : Shared<CanvasStack>().ActiveAndLeaving(display)) {
        if (shown.appearance.tint.a * shown.appearance.fade <= 0 || shown.appearance.clip.IsEmpty()) {
            continue;
        }
        Painter painter(list, shown.object->GetTransform().WorldMatrix(), shown.appearance);
        // An entry without an element stands for an object whose models are painted instead.
        if (shown.element) {
            shown.element->Paint(painter);
        } else {
            painter.Models(*shown.object);
        }
    }
}

SceneObject* ControlAt(Vector2 pixel) {
    return FindControl(Shared<CanvasStack>().Active(0), pixel);
}

std::vector<ReachableControl> ReachableControls() {
    std::vector<ReachableControl> controls;
    const std::span<const ShownElement> elements = Shared<CanvasStack>().Active(0);
    for (const ShownElement& shown : elements) {
        const auto* target = dynamic_cast<const PointerTarget*>(shown.element);
        if (!target) {
            continue;
        }
        // Successive controls on one object merge into one entry, which is interactable if at
        // least one of them is: a disabled one followed by an enabled one gives true.
        if (!controls.empty() && controls.back().object == shown.object) {
            controls.back().interactable = controls.back().interactable || target->interactable;
        } else if (const std::optional<Vector2> point = PointThatHits(shown, elements)) {
            controls.push_back({shown.object, *point, target->interactable});
        }
    }
    return controls;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const ShownElement& shown : Shared<CanvasStack>().Active(0)) {
        const auto* text = dynamic_cast<const Text*>(shown.element);
        // The fade is not part of this product as it is in Draw, so a text whose fade has reached
        // 0 still counts here.
        if (text && !text->GetText().empty() && text->color.a * shown.appearance.tint.a > 0 &&
            !shown.VisibleRect().IsEmpty()) {
            texts.push_back(text->PlainText());
        }
    }
    return texts;
}

}  // namespace engine::Canvases
