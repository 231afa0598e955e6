// The yard's tuning, from yard.json. Reached through Shared<YardContent>().
#pragma once

#include "template/upgrades/Upgrade.h"

struct YardContent {
    static constexpr int kHouseLevels = 4;

    YardContent();

    int coinValue = 0;
    // Between two crates from the orchard.
    float crateSeconds = 0;
    float beltSpeed = 0;
    float beltInterval = 0;
    // Their values are coins for a crate, units a second, and crates carried at once.
    Upgrade house;
    Upgrade speed;
    Upgrade carry;
};
