// Hands the money in a stack straight into the player's balance. It has no use for a destination.
#pragma once

#include "stackkit/zones/PlayerStackTransporter.h"

class MoneyStackTransporter : public PlayerStackTransporter {
public:
    // An item that turns out not to be money is dropped, with a warning.
    void Transfer() override;
};
