/*
 * Sets the visitor's stack as one end of the transfer and starts it. The other end must be set
 * already. A visitor without a stack is still recorded in `player`, and a running transfer goes on
 * as it was.
 */
#include "stackkit/zones/PlayerStackTransporter.h"

#include "stackkit/player/Player.h"

void PlayerStackTransporter::StartTransferFromPlayer(Player& visitor) {
    player = visitor;
    if (visitor._stackController) {
        StartTransferFrom(*visitor._stackController);
    }
}

void PlayerStackTransporter::StartTransferToPlayer(Player& visitor) {
    player = visitor;
    if (visitor._stackController) {
        StartTransferTo(*visitor._stackController);
    }
}
