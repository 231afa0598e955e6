/*
 * Moves the content vertically through three states. OnDrag moves it at once and adds up the
 * steps, OnLateUpdate turns their sum into a velocity, OnDragEnd starts the glide, and Glide slows
 * the content and pulls it back into range until it rests. Travel gives the allowed positions and
 * Overshoot the distance outside them. The content must be set before input arrives.
 */
#include "engine/canvas/ScrollView.h"

#include <cmath>

#include "engine/core/Time.h"

namespace engine {
namespace {

// Rates are per second, lengths are layout units.
constexpr float kFriction = 2.6f;
constexpr float kSpringBack = 14;
constexpr float kVelocitySmoothing = 20;
constexpr float kRestingSpeed = 12;
constexpr float kRestingDistance = 0.5f;
// Pulled this far past an end, the content follows the finger at half its pace.
constexpr float kStretch = 60;
constexpr float kWheelStep = 140;
constexpr Vector2 kAxis{0, 1};

}  // namespace

void ScrollView::SetNormalizedPosition(Vector2 position) {
    const Rect travel = Travel();
    motion = Motion::Resting;
    // The upper end of the travel lifts the content furthest and so shows its bottom, hence the
    // reversed ends.
    MoveBy(glm::mix(travel.max, travel.min, position) - content->AnchoredPosition());
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (motion == Motion::Dragged && seconds > 0) {
        // This runs on with zero steps while the finger rests, so a pause before the release takes
        // away the flick.
        velocity = Lerp(velocity, draggedThisFrame / seconds, kVelocitySmoothing * seconds);
        draggedThisFrame = Vector2(0);
    } else if (motion == Motion::Gliding) {
        Glide(seconds);
    }
}

void ScrollView::OnDisable() {
    if (motion != Motion::Resting && content) {
        MoveBy(-Overshoot());
    }
    motion = Motion::Resting;
}

void ScrollView::OnPointerDown(const PointerEvent& /*event*/) {
    velocity = Vector2(0);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (motion != Motion::Dragged) {
        motion = Motion::Dragged;
        velocity = draggedThisFrame = Vector2(0);
    }
    const Vector2 pull =
        GetRect().ScreenToLocal(event.position) - GetRect().ScreenToLocal(event.position - event.delta);
    // At 120 units past an end a step shrinks to a third.
    const Vector2 step = pull / (1.0f + glm::abs(Overshoot()) / kStretch);
    draggedThisFrame += step;
    MoveBy(step);
}

void ScrollView::OnDragEnd() {
    // A drag end also reaches a view that was disabled meanwhile; it is resting by then and must
    // not start to glide.
    if (motion == Motion::Dragged) {
        motion = Motion::Gliding;
    }
}

void ScrollView::OnWheel(float steps) {
    velocity = Vector2(0);
    // Showing more of the top means moving the content down, hence the minus.
    MoveBy(-steps * kWheelStep * kAxis);
    MoveBy(-Overshoot());
}

Rect ScrollView::Travel() const {
    const Rect view = GetRect().LocalRect();
    const Vector2 origin = Vector2(content->GetTransform().LocalPosition()) - content->AnchoredPosition();
    // With an origin of 0 and pivots in the middle, a view 100 high and content of 300 give -100
    // here and 100 below. Content of 60 gives 20 and -20, and the 20 then serves as both ends.
    const Vector2 farEnd = view.max - content->LocalRect().max - origin;
    const Vector2 nearEnd = view.min - content->LocalRect().min - origin;
    // Content that is smaller than the view stays in its top left corner.
    return {{std::min(farEnd.x, nearEnd.x), farEnd.y}, {nearEnd.x, std::max(nearEnd.y, farEnd.y)}};
}

Vector2 ScrollView::Overshoot() const {
    const Rect travel = Travel();
    const Vector2 position = content->AnchoredPosition();
    return (position - glm::clamp(position, travel.min, travel.max)) * kAxis;
}

void ScrollView::MoveBy(Vector2 step) {
    content->SetAnchoredPosition(content->AnchoredPosition() + step * kAxis);
}

void ScrollView::Glide(float seconds) {
    const bool pastAnEnd = glm::length(Overshoot()) > kRestingDistance;
    // Exponential decay gives the same factor for one frame as for two of half its length.
    velocity *= std::exp(-(pastAnEnd ? 2 * kSpringBack : kFriction) * seconds);
    MoveBy(velocity * seconds);
    MoveBy(-Overshoot() * (1 - std::exp(-kSpringBack * seconds)));
    // The overshoot was measured before this frame's moves, so content that began the frame beyond
    // the resting distance springs on for at least another frame.
    if (!pastAnEnd && glm::length(velocity) < kRestingSpeed) {
        MoveBy(-Overshoot());
        motion = Motion::Resting;
    }
}

}  // namespace engine
