#pragma once

#include "scenes/stage/StageContext.h"

// It appears when three balls match and its price is within sight.
void BuildMergeButton(const StageContext& stage);
