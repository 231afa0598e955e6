#pragma once

#include "scenes/stage/StageContext.h"

// The offer that greets a player who has been away.
void BuildOfflineIncome(const StageContext& stage);
