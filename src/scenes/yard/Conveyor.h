// The belt, and the press on it that turns crates into coins.
#pragma once

#include "scenes/yard/YardContext.h"

class ProductionLineController;
class ProductionLineEnd;

struct Conveyor {
    ProductionLineController& line;
    ProductionLineEnd& end;
};

Conveyor BuildConveyor(const YardContext& yard);
