#pragma once

#include "scenes/stage/StageContext.h"

// The progress bar with the names of stage and pattern, the ways to the neighbouring stages, and the pop-up that
// announces a new one.
void BuildStageProgress(const StageContext& stage);
