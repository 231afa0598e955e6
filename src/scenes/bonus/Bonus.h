// The bonus stages: their offer on the ordinary stages, and the scenes that it leads to.
#pragma once

#include <string>

class BonusStageManager;
struct StageContext;

// `number` counts the bonus stages from 0.
std::string BonusSceneName(int number);
void BuildBonusScene(int number);

// The pop-ups, the mini button and the standby clock. Call it once the stage's economy is built.
void BuildBonusOffer(const StageContext& stage);

// What both kinds of scene hold: the offer's state with its record, and the cleaner of the bonus stages' data.
BonusStageManager& BuildBonusState(const StageContext& stage);
