// Where money is spent: on the house, on walking speed, and on how much can be carried.
#pragma once

#include "scenes/yard/YardContext.h"

class Player;
class UIManager;

void BuildHouseStation(const YardContext& yard);
void BuildSpeedStation(const YardContext& yard);
// A pad that opens the upgrade panel.
void BuildCarryStation(const YardContext& yard, UIManager& ui);
