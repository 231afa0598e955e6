// The parts of a stage's interface that are neither economy nor offers.
#pragma once

struct StageContext;

// Call it once the play field and the offers are built.
void BuildPanels(const StageContext& stage);

// The parts of it. A bonus stage has the first two; it needs the settings even to know how loud it is.
void BuildSettings(const StageContext& stage);
// The idle hint, the network warning and the developer's buttons.
void BuildNotices(const StageContext& stage);
void BuildRateUsPrompt(const StageContext& stage);
void BuildBallPanel(const StageContext& stage);
