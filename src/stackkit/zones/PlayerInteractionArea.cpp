/*
 * Turns trigger contacts into one entry and one exit for the player. Entry is reported on contact,
 * or on the first step at which the player stands still, and Leave settles the exit when the
 * player goes or the zone is disabled.
 */
#include "stackkit/zones/PlayerInteractionArea.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "stackkit/player/Player.h"
#include "stackkit/player/PlayerController.h"

using namespace engine;

void PlayerInteractionArea::OnTriggerEnter(Collider& other) {
    if (const Ref<Player> player = other.GetComponent<Player>()) {
        playerOnInteraction = player;
        if (interactWhenMoving) {
            Enter();
        }
    }
}

void PlayerInteractionArea::OnTriggerStay(Collider& other) {
    // Once the entry is reported, walking about inside changes nothing.
    if (interactWhenMoving || triggered || !playerOnInteraction || !other.GetComponent<Player>()) {
        return;
    }
    if (SquaredLength(playerOnInteraction->_playerController->CurrentVelocity()) <= 0) {
        Enter();
    } else {
        // No entry came before this, so listeners must bear an exit without one.
        PlayerExitedArea(*playerOnInteraction);
    }
}

void PlayerInteractionArea::OnTriggerExit(Collider& other) {
    if (other.GetComponent<Player>()) {
        Leave();
    }
}

void PlayerInteractionArea::Enter() {
    triggered = true;
    PlayerEnteredArea(*playerOnInteraction);
}

void PlayerInteractionArea::Leave() {
    const Ref<Player> player = std::exchange(playerOnInteraction, nullptr);
    // Both fields are cleared before the signal, so a second Leave reports nothing.
    if (std::exchange(triggered, false) && player) {
        PlayerExitedArea(*player);
    }
}
