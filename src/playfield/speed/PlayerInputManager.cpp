/*
 * Looks at the pointer once a frame and raises MouseMove while it is held or DontTouch while it is
 * idle.
 */
#include "playfield/speed/PlayerInputManager.h"

#include "engine/input/Input.h"
#include "offers/cycle/RewardedController.h"

using namespace engine;

bool PlayerInputManager::CantTouchable() const {
    return rewardedController && rewardedController->isAnyRewardedOpen && !canTouchWhenRewardedOpen;
}

void PlayerInputManager::OnUpdate() {
    if (Input::PointerWentDown() && !CantTouchable()) {
        return;
    }
    if (Input::PointerHeld()) {
        MouseMove();
    } else if (!Input::PointerWentUp()) {
        // Not on the frame of a release, so idling begins one frame later.
        DontTouch();
    }
}
