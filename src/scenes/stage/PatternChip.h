#pragma once

#include "scenes/kit/Kit.h"

// Shows the sign and the name of the figure that the balls are drawing, and flashes when it changes.
void BuildPatternChip(Kit::Parent parent, const engine::Placement& place, int stageIndex);
