/*
 * Queues input as events and replays the queue in BeginFrame, the one place where the visible
 * state changes. BeginFrame clears what belonged to the last frame, then applies events in order
 * until one refuses. That event and those behind it stay queued for the next frame, so their order
 * is kept.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace engine {

void InputState::Press(int finger, Vector2 position) {
    pending.emplace_back(Touch{.finger = finger, .position = position, .phase = TouchPhase::Began});
}

void InputState::Move(int finger, Vector2 position) {
    pending.emplace_back(Touch{.finger = finger, .position = position, .phase = TouchPhase::Moved});
}

void InputState::Release(int finger, Vector2 position) {
    pending.emplace_back(Touch{.finger = finger, .position = position, .phase = TouchPhase::Ended});
}

void InputState::TurnWheel(float notches, Vector2 position) {
    pending.emplace_back(WheelTurn{notches, position});
}

void InputState::SetKey(Key key, bool down) {
    pending.emplace_back(KeyChange{key, down});
}

void InputState::CancelAll() {
    pending.emplace_back(Cancellation{});
}

void InputState::BeginFrame() {
    // Touches that are over must go before any event is applied, or a new press of the same finger
    // would be refused again.
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches) {
        touch.delta = Vector2(0);
        touch.phase = TouchPhase::Stationary;
    }
    keysPressed.reset();
    wheel = 0;

    auto next = pending.begin();
    // A press and a release of one finger queued together take two frames: the press is applied,
    // the release returns false and ends the loop.
    while (next != pending.end() && std::visit([this](const auto& event) { return Apply(event); }, *next)) {
        ++next;
    }
    pending.erase(pending.begin(), next);

    if (!touches.empty()) {
        pointer = touches.front().position;
    }
}

bool InputState::Apply(const Touch& event) {
    const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    // An unknown finger counts only when it presses. A move without a press, or a release after a
    // cancelled touch was removed, is used up without effect.
    if (touch == touches.end()) {
        if (event.phase == TouchPhase::Began) {
            touches.push_back(event);
        }
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->IsOver()) {
        return false;
    }
    if (event.phase == TouchPhase::Ended) {
        touch->phase = TouchPhase::Ended;
    } else if (event.position != touch->position) {
        touch->phase = TouchPhase::Moved;
    }
    // Summed before the position changes, as one frame may hold several moves: x from 10 to 13 to
    // 18 gives 8.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    return true;
}

bool InputState::Apply(KeyChange event) {
    const auto key = static_cast<std::size_t>(event.key);
    if (keysPressed[key]) {
        return false;
    }
    // A repeated down of a held key is no new press, so the old held state must be read before it
    // is replaced.
    keysPressed[key] = event.down && !keysHeld[key];
    keysHeld[key] = event.down;
    return true;
}

bool InputState::Apply(WheelTurn event) {
    wheel += event.notches;
    pointer = event.position;
    return true;
}

bool InputState::Apply(Cancellation) {
    // A touch that began in this frame has to be seen first, so the cancellation waits.
    if (std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0) {
        return false;
    }
    for (Touch& touch : touches) {
        if (!touch.IsOver()) {
            touch.phase = TouchPhase::Canceled;
        }
    }
    keysHeld.reset();
    return true;
}

}  // namespace engine
