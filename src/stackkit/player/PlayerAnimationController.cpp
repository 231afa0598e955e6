/*
 * Fills in missing references on creation, then sends the length of the controller's last step
 * every frame. Since only the length counts, the step's reversed direction makes no difference.
 * Nothing is sent while either reference is missing.
 */
#include "stackkit/player/PlayerAnimationController.h"

#include "engine/canvas/Animator.h"
#include "stackkit/player/PlayerController.h"

using namespace engine;

void PlayerAnimationController::OnCreate() {
    if (!playerAnimator) {
        playerAnimator = GetComponent<Animator>();
    }
    if (!playerController) {
        playerController = GetObject().GetComponentInParent<PlayerController>();
    }
}

void PlayerAnimationController::OnUpdate() {
    if (playerAnimator && playerController) {
        playerAnimator->SetFloat(kSpeed, glm::length(playerController->CurrentVelocity()));
    }
}
