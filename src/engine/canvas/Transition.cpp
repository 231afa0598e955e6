/*
 * Works out a branch's pose from the time since it was last shown or hidden, so nothing is
 * advanced frame by frame. OnEnable and OnDisable record the moment and the state, Presence turns
 * them into a share, and Restyle applies it.
 */
#include "engine/canvas/Transition.h"

#include "engine/canvas/CanvasStack.h"
#include "engine/canvas/PointerRouter.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Passes 1 a little before it settles there.
float Overshooting(float t) {
    constexpr float kOvershoot = 1.5f;
    const float left = t - 1;
    return 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
}

}  // namespace

bool Transition::IsLeaving() const {
    return !shown && Presence() > 0;
}

void Transition::Restyle(Appearance& appearance) const {
    const float presence = Presence();
    const float arrived = shown ? Overshooting(presence) : presence;
    appearance.fade *= shown ? Clamp01(4 * presence) : presence;
    appearance.shift += hiddenOffset * Vector2(GetTransform().WorldScale()) * (1 - arrived);
    appearance.ZoomAround(GetRect().ScreenRect().Center(), LerpUnclamped(hiddenScale, 1.0f, arrived));
    if (shown && graced && Time::Realtime() - changedAt < graceTime) {
        appearance.takesPointer = false;
    }
}

void Transition::OnEnable() {
    // Hidden and shown again in one go, it has not been seen to leave and need not come in anew.
    changedAt = Time::Realtime() - Presence() * enterTime;
    // Set only now, since Presence above must still answer for the hidden state: caught at 0.5
    // with an enterTime of 0.3, the entrance resumes 0.15 seconds in.
    shown = true;
    const auto& pointer = Shared<PointerRouter>();
    graced = !pointer.IsClicking() && Time::Realtime() - pointer.LastPressAt() < graceTime;
}

void Transition::OnDisable() {
    // Read before the two fields below change, as Presence depends on both. While the object stays
    // active this is 0, so IsLeaving is false.
    presenceWhenHidden = GetObject().IsActiveInHierarchy() ? 0 : Presence();
    changedAt = Time::Realtime();
    shown = false;
    Shared<CanvasStack>().AddLeaving(*this);
}

float Transition::Presence() const {
    const auto seconds = static_cast<float>(Time::Realtime() - changedAt);
    const float duration = shown ? enterTime : leaveTime;
    const float progress = duration > 0 ? Clamp01(seconds / duration) : 1;
    return shown ? progress : presenceWhenHidden * (1 - progress);
}

}  // namespace engine
