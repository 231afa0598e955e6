/*
 * Subscribes to the station when enabled and writes the amount still owed, once at start and then
 * on each change of what was paid.
 */
#include "stackkit/money/MoneyTakerUI.h"

#include "economy/Figure.h"
#include "engine/canvas/WorldText.h"
#include "stackkit/money/MoneyTaker.h"

void MoneyTakerUI::UpdateMoneyText() const {
    if (moneyTaker) {
        moneyText->SetText(Figure::Whole(moneyTaker->MoneyLeft()));
    }
}

void MoneyTakerUI::OnEnable() {
    if (moneyTaker) {
        Listen(moneyTaker->TakenChanged, &MoneyTakerUI::UpdateMoneyText);
    }
}
