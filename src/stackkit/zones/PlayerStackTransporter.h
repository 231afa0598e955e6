// A transporter with the player's stack at one end, to be started by a zone.
#pragma once

#include "stackkit/stacks/StackTransporter.h"

class Player;

class PlayerStackTransporter : public Tolva::Packages::StackTransporter {
public:
    engine::Ref<Player> player;

    // A player that carries no stack starts nothing.
    virtual void StartTransferFromPlayer(Player& visitor);
    virtual void StartTransferToPlayer(Player& visitor);
};
