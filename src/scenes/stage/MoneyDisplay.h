#pragma once

#include "scenes/stage/StageContext.h"

class EarnedMoneyAmountCalculator;

// The balance with the calculator's income under it, and the burst of coins that rewards are paid with.
void BuildMoneyDisplay(const StageContext& stage, EarnedMoneyAmountCalculator& calculator);
