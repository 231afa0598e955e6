/*
 * Builds a stage's panels, leaving the rating prompt and ball panel out of bonus stages.
 */
#include "scenes/panels/Panels.h"

#include "scenes/stage/StageContext.h"

void BuildPanels(const StageContext& stage) {
    BuildSettings(stage);
    BuildNotices(stage);
    if (!stage.IsBonus()) {
        BuildRateUsPrompt(stage);
        BuildBallPanel(stage);
    }
}
