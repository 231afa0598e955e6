/*
 * Copies the calculator's pay to the ball by truncation: 2.37 becomes 23.7, then 23, then 2.3.
 */
#include "economy/bonus/BallMoneyAmountChanger.h"

#include <cmath>

#include "economy/bonus/BonusStageBallMoneyCalculator.h"
#include "playfield/balls/BallMoneyController.h"

void BallMoneyAmountChanger::ChangeAmountOfMoney() const {
    if (const auto calculator = BonusStageBallMoneyCalculator::Instance()) {
        ballMoneyController->earnMoneyConstant = std::trunc(calculator->calculatedMoneyAmount * 10) / 10;
    }
}
