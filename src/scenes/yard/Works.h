// The way from apples to money: the orchard's depot, the belt with its press, and the tray that the coins land in.
#pragma once

#include "scenes/yard/YardContext.h"

namespace Tolva::Packages {
class StackController;
}

struct Works {
    Tolva::Packages::StackController& depot;
    Tolva::Packages::StackController& intake;
    Tolva::Packages::StackController& tray;
};

Works BuildWorks(const YardContext& yard);
