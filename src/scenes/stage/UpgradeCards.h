#pragma once

#include <string>

#include "engine/core/Handler.h"
#include "scenes/stage/StageContext.h"

class RewardedUpgradeManager;

// The speed, income and ball cards: bought with money on a stage, and with waiting on a bonus stage.
void BuildUpgradeCards(const StageContext& stage);

// Gives `offer` its free button, a tab on the top edge of `frame`. The frame must not lie inside the paid button, which
// would grey the tab with it.
void AddFreeTab(RewardedUpgradeManager& offer, engine::SceneObject& frame, std::string name, engine::Handler<> claim);
