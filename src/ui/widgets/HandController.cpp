/*
 * Moves an image by the pointer's state: a press shrinks it, holding shows and moves it, and a
 * release grows it back before it rests.
 */
#include "ui/widgets/HandController.h"

#include "engine/canvas/Image.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"

using namespace engine;

void HandController::OnCreate() {
    _initHandScale = handObject->GetTransform().LocalScale();
    Rest();
}

void HandController::OnUpdate() {
    if (Input::PointerWentDown()) {
        ScaleHand(0.8f);
    } else if (Input::PointerHeld()) {
        handObject->SetEnabled(true);
        if (followMouse) {
            handObject->GetTransform().SetPosition(Vector3(Input::PointerPosition(), 0) + followOffset);
        }
    } else if (Input::PointerWentUp()) {
        ScaleHand(1).OnComplete({this, &HandController::Rest});
    }
}

Tween HandController::ScaleHand(float factor) const {
    Transform& hand = handObject->GetTransform();
    // The earlier tween is completed first, and the new one aims at a share of the stored scale,
    // so quick taps do not shrink the hand further.
    Tweens::Kill(hand, true);
    return Tweens::Scale(hand, _initHandScale * factor, handAnimTime);
}

void HandController::Rest() const {
    if (disableHand) {
        handObject->SetEnabled(false);
    }
}
