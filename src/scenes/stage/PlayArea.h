#pragma once

#include "scenes/stage/StageContext.h"

// The surface behind every control that takes the taps for speed, and the bar that shows what they do.
void BuildPlayArea(const StageContext& stage);
