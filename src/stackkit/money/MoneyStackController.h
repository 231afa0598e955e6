// A stack controller that also takes items off a production line.
#pragma once

#include "stackkit/stacks/StackController.h"

class MoneyStackController : public Tolva::Packages::StackController {
public:
    void AddToStack(Tolva::Packages::Stackable& item) override;
};
