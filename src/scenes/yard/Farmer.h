#pragma once

#include "scenes/yard/YardContext.h"

class Player;

// The character, with the stack on its back.
Player& BuildFarmer(const YardContext& yard);
