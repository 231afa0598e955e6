// Tells what the player's finger does on the play area. Presses and releases come from the area's pointer trigger or
// the auto-click; a frame with a held finger, or with none, is noticed here.
#pragma once

#include "template/Singleton.h"

class RewardedController;

class PlayerInputManager : public Tolva::Singleton<PlayerInputManager> {
public:
    // None in a scene without offers.
    engine::Ref<RewardedController> rewardedController;
    bool canTouchWhenRewardedOpen = false;
    engine::Signal<> MouseDown;
    engine::Signal<> MouseUp;
    engine::Signal<> MouseMove;
    engine::Signal<> DontTouch;

    bool CantTouchable() const;

    void MouseDownAction() { MouseDown(); }
    void MouseUpAction() { MouseUp(); }
    void MouseMoveAction() { MouseMove(); }

    void OnUpdate() override;
};
