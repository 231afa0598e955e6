#pragma once

#include "engine/core/Handler.h"
#include "scenes/stage/StageContext.h"

class RewardedUpgradeManager;

// The speed, income and ball cards: bought with money on a stage, and with waiting on a bonus stage.
void BuildUpgradeCards(const StageContext& stage);

// Makes `control` the free button of `offer`. It must not lie inside the paid button, which would grey it too.
void OfferForFree(RewardedUpgradeManager& offer, engine::SceneObject& control, engine::Handler<> claim);
