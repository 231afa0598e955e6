// A trigger zone that tells when the player has come and gone. Other bodies mean nothing to it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/physics/ContactListener.h"

class Player;

class PlayerInteractionArea : public engine::Component, public engine::ContactListener {
public:
    // Otherwise the player has entered only once it stands still, and until then each step inside reports an exit.
    bool interactWhenMoving = false;

    engine::Signal<Player&> PlayerEnteredArea;
    engine::Signal<Player&> PlayerExitedArea;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // A zone that is hidden would never hear the player leave.
    void OnDisable() override { Leave(); }

private:
    void Enter();
    void Leave();

    engine::Ref<Player> playerOnInteraction;
    // Whether an exit is owed.
    bool triggered = false;
};
