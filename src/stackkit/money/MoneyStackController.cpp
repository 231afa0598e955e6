/*
 * Checks the type before freeing the item, so a refused one keeps its old stack and its ride.
 */
#include "stackkit/money/MoneyStackController.h"

#include "stackkit/production/ProductionLineController.h"

void MoneyStackController::AddToStack(Tolva::Packages::Stackable& item) {
    if (CheckType(item)) {
        ProductionLineController::Disembark(item);
        StackController::AddToStack(item);
    }
}
