// Makes its branch move in when it is shown and out when it is hidden, whoever calls SetActive. The motion is only
// seen: the branch takes touches at its true place at once, or after its grace, and none while it leaves. It runs on
// unscaled time, so that it also ends while the game's time stands still.
#pragma once

#include "engine/canvas/CanvasElement.h"

namespace engine {

class Transition final : public CanvasElement {
public:
    // The pose that the branch comes from and returns to; it also fades.
    float hiddenScale = 1;
    Vector2 hiddenOffset{0};
    float enterTime = 0.3f;
    float leaveTime = 0.14f;
    // A branch that comes by itself while a finger is busy, having come down within this long before, lets touches pass
    // through to whatever lies behind it for as long again: the taps that were meant for something else do not answer
    // it. One that a click opened takes touches at once.
    float graceTime = 0;

    // True for a moment after the branch was hidden.
    bool IsLeaving() const;

    void Restyle(Appearance& appearance) const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // From 0 when hidden to 1 at rest.
    float Presence() const;

    bool shown = false;
    bool graced = false;
    double changedAt = 0;
    float presenceWhenHidden = 0;
};

}  // namespace engine
