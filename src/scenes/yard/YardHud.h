#pragma once

#include "scenes/yard/YardContext.h"

class Player;
class UIManager;

// The joystick, the balance, the count of crates, and the warning over a full stack.
void BuildYardHud(const YardContext& yard, Player& player, UIManager& ui);
