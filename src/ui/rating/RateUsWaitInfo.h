// How many seconds of play pass before the game asks for a rating. Remote configuration may rewrite both.
#pragma once

struct RateUsWaitInfo {
    float firstTimeWait = 0;
    float deniedWait = 0;
};
