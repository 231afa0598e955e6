// Marks a place that pays, and tells what a plain bounce is worth there.
#pragma once

#include "economy/income/IncomeController.h"

class EarnMoneyTriggerController : public engine::Component {
public:
    engine::Ref<engine::Transform> moneyStartPos;

    float MoneyAmount() const { return IncomeController::Instance()->IncomeConstant(); }
};
