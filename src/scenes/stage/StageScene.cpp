/*
 * Puts a whole stage together by calling the builders of its features in turn. The frame comes
 * first, then the playfield, then the core that joins the two; the features after that look up
 * managers by type, so they cannot move ahead of the core.
 */
#include "scenes/stage/StageScene.h"

#include <fmt/format.h>

#include "scenes/bonus/Bonus.h"
#include "scenes/leaderboard/Leaderboard.h"
#include "scenes/offers/Offers.h"
#include "scenes/panels/Panels.h"
#include "scenes/quests/Quests.h"
#include "scenes/stage/MergeButton.h"
#include "scenes/stage/OfflineIncome.h"
#include "scenes/stage/StageCore.h"
#include "scenes/stage/StageProgress.h"
#include "scenes/stage/UpgradeCards.h"

// Indices count from 0 and names from 1, so index 0 is "Stage1".
std::string StageSceneName(int index) {
    return fmt::format("Stage{}", index + 1);
}

void BuildStage(const PlayfieldOptions& options) {
    const StageContext stage = BuildStageFrame(options.stageIndex);
    const Playfield playfield = BuildPlayfield(stage.managers, options);
    BuildStageCore(stage, playfield);
    BuildUpgradeCards(stage);
    BuildMergeButton(stage);
    BuildStageProgress(stage);
    BuildOfflineIncome(stage);
    BuildOffers(stage, playfield);
    BuildQuestSheet(stage);
    BuildCalendar(stage);
    BuildBonusOffer(stage);
    BuildLeaderboard(stage);
    BuildPanels(stage);
}
