/*
 * Keeps a Press for a finger while it is down and turns its touches into calls on controls. Route
 * starts it with Begin, follows it with Move and closes it with End; they share its record of who
 * heard the press and who would take a drag. When a drag goes to another object, those who heard
 * the press are released early and so miss the click.
 */
#include "engine/canvas/PointerRouter.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/Canvases.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/input/Touch.h"
#include "engine/system/Screen.h"

namespace engine {
namespace {

// A finger trembles: it must travel this share of the screen's height before a press becomes a drag.
constexpr float kDragThreshold = 0.01f;

bool Listens(const PointerTarget& target) {
    return target.IsRunning() && target.interactable;
}

// All serves the press and the calls that close it or a drag, so a control disabled in between
// still gets its release. For the other calls the control must be running and interactable at that
// moment.
enum class Audience { Listening, All };

template <class Targets, class Call>
void Tell(const Targets& targets, Audience audience, Call call) {
    for (const Ref<PointerTarget>& target : targets) {
        if (target && (audience == Audience::All || Listens(*target))) {
            Guard(target, "a pointer event", [&] { call(*target); });
        }
    }
}

}  // namespace

void PointerRouter::Route(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        lastPressAt = Time::Realtime();
        presses.push_back(Begin(touch));
        return;
    }
    const auto press = std::ranges::find(presses, touch.finger, &Press::finger);
    if (press == presses.end()) {
        return;
    }
    // Moving first lets the release and the click carry the last position.
    Move(*press, touch.position);
    if (touch.IsOver()) {
        End(*press, touch.phase == TouchPhase::Canceled);
        presses.erase(press);
    }
}

void PointerRouter::RouteWheel(Vector2 pixel, float steps) {
    Tell(DragListenersFrom(Canvases::ControlAt(pixel)), Audience::Listening,
         [steps](PointerTarget& target) { target.OnWheel(steps); });
}

PointerRouter::Targets PointerRouter::ListenersOn(const SceneObject& object) {
    Targets targets;
    for (const auto& component : object.Components()) {
        if (auto* target = dynamic_cast<PointerTarget*>(component.get()); target && Listens(*target)) {
            targets.emplace_back(target);
        }
    }
    return targets;
}

// Climbs until an object has a listener that takes drags, and returns all the listeners on it,
// including those that take none.
PointerRouter::Targets PointerRouter::DragListenersFrom(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        Targets targets = ListenersOn(*object);
        if (std::ranges::any_of(targets, [](const Ref<PointerTarget>& target) { return target->TakesDrags(); })) {
            return targets;
        }
    }
    return {};
}

PointerRouter::Press PointerRouter::Begin(const Touch& touch) {
    Press press{.finger = touch.finger,
                .event = {touch.position, touch.position},
                .object = Canvases::ControlAt(touch.position)};
    if (press.object) {
        press.pressed = ListenersOn(*press.object);
        press.draggable = DragListenersFrom(press.object);
        Tell(press.pressed, Audience::All, [&](PointerTarget& target) { target.OnPointerDown(press.event); });
    }
    return press;
}

void PointerRouter::Move(Press& press, Vector2 position) {
    if (position == press.event.position) {
        return;
    }
    // The delta covers the last step alone. On a screen 1000 high, two steps of 6 pixels in one
    // direction start a drag at the second, and OnDrag gets 6, not 12.
    press.event.delta = position - press.event.position;
    press.event.position = position;
    const bool travelled = glm::distance(position, press.event.pressPosition) > kDragThreshold * Screen::Size().y;
    if (!press.dragging && travelled && !press.draggable.empty()) {
        press.dragging = true;
        // For a button inside a scroll view the lists differ, and the button is released here. A
        // control that takes the drag itself keeps its press and can still be clicked.
        if (press.draggable != press.pressed) {
            Release(press);
        }
    }
    if (press.dragging) {
        Tell(press.draggable, Audience::Listening, [&](PointerTarget& target) { target.OnDrag(press.event); });
    }
}

void PointerRouter::Release(Press& press) {
    // The list is emptied before the calls, so a later Release of this press tells nobody.
    Tell(std::exchange(press.pressed, {}), Audience::All,
         [&](PointerTarget& target) { target.OnPointerUp(press.event); });
}

void PointerRouter::End(Press& press, bool canceled) {
    // Copied because Release empties the list that the click still needs.
    const Targets pressed = press.pressed;
    Release(press);
    if (press.dragging) {
        Tell(press.draggable, Audience::All, [](PointerTarget& target) { target.OnDragEnd(); });
    }
    // Asked anew: a pop-up may have opened over the control since it was pressed.
    if (!canceled && !pressed.empty() && press.object.Get() == Canvases::ControlAt(press.event.position)) {
        clicking = true;
        Tell(pressed, Audience::Listening, [&](PointerTarget& target) { target.OnPointerClick(press.event); });
        clicking = false;
    }
}

}  // namespace engine
