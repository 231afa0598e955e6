// What a bonus run brings in: counted during the run, and told on the stage that it ends in. The money itself is in the
// balance from each bounce on, so nothing here pays or is saved.
#pragma once

struct StageContext;

// The running total, on a bonus stage.
void BuildBonusTally(const StageContext& stage);
// A pop-up with the total, if a run has just ended.
void BuildBonusResult(const StageContext& stage);
