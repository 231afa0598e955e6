/*
 * Builds a stage in two steps: first the canvas, the layers and the template's managers, then the
 * economy on top of a finished playfield. The caller creates the playfield in between, since it
 * needs the managers object from the first step and the second step needs its ball, speed and pool
 * managers. The tables come from one shared StageTables, and later builders find the managers made
 * here by type.
 */
#include "scenes/stage/StageCore.h"

#include "economy/income/EarnedMoneyAmountCalculator.h"
#include "economy/income/IncomeController.h"
#include "economy/offline/OfflineIncomeManager.h"
#include "economy/progress/LevelProgressManager.h"
#include "economy/progress/ProgressionValues.h"
#include "economy/upgrades/LevelUpgradesManager.h"
#include "economy/upgrades/UpgradeManager.h"
#include "playfield/balls/BallsManager.h"
#include "playfield/pool/PoolManager.h"
#include "playfield/speed/SpeedManager.h"
#include "scenes/common/PanelSorting.h"
#include "scenes/common/TemplateManagers.h"
#include "scenes/kit/Kit.h"
#include "scenes/playfield/Playfield.h"
#include "scenes/playfield/PlayfieldContent.h"
#include "scenes/quests/Quests.h"
#include "scenes/stage/MoneyDisplay.h"
#include "scenes/stage/MoneyText.h"
#include "scenes/stage/PlayArea.h"
#include "scenes/stage/StageTables.h"
#include "scenes/stage/Tickets.h"
#include "template/UIManager.h"

using namespace engine;

namespace {

void BuildUpgradeManagers(const StageContext& stage, const StageTables& tables) {
    stage.AddManager<UpgradeManager>("UpgradeManager");

    auto& info = stage.AddManager<UpgradeInfoManager>("UpgradeInfoManager");
    info.levelUpgradeInfos = tables.upgrades;
    info.upgradeInfos = tables.alternativeUpgrades;

    auto& statistics = stage.AddManager<LevelUpgradesManager>("LevelUpgradesManager");
    // The tables hold the six stages first and the four bonus stages after them, so this takes the
    // first 6 of 10 and leaves the bonus tables out.
    statistics.levelUpgrades.assign(tables.upgrades.begin(), tables.upgrades.begin() + kStageCount);
}

void BuildProgressManagers(const StageContext& stage, const StageTables& tables) {
    stage.AddManager<LevelProgressManager>("LevelProgressManager");
    // There is a target for each of the six stages only, whereas the initial balls below also have
    // entries for the bonus stages.
    stage.AddManager<ProgressionValues>("ProgressionValues").progressions = tables.progressTargets;

    auto& start = stage.AddManager<InitialBallCountManager>("InitialBallCountManager");
    start.initialBallCounts = tables.initialBalls;
    start.inactiveBallPopUpLevels = tables.quietBallLevels;
}

// Returns the calculator still without its income text, which BuildMoneyDisplay sets once the text
// exists.
EarnedMoneyAmountCalculator& BuildIncomeManagers(const StageContext& stage, const Playfield& playfield) {
    // On bonus stages too, whose saves also mark when the player was last here.
    stage.AddManager<OfflineIncomeManager>("OfflineIncomeManager");

    auto& calculator = stage.AddManager<EarnedMoneyAmountCalculator>("EarnedMoneyAmountCalculator");
    calculator.incomeController = stage.AddManager<IncomeController>("IncomeController");
    calculator.ballsManager = playfield.ballsManager;
    calculator.speedManager = playfield.speedManager;
    calculator.earnedMoneyAmountAccordingToLevel = Shared<PlayfieldContent>().BallPay();
    return calculator;
}

}  // namespace

StageContext BuildStageFrame(int index) {
    SceneObject& canvas = Kit::Screen("Canvas");
    // Members in braces are initialized from top to bottom, so the layers are created in drawing
    // order. Moving one of these lines would change which layer covers which.
    const StageContext stage{.index = index,
                             .managers = SceneObject::Create("Managers"),
                             .canvas = canvas,
                             .hud = Kit::Group(canvas, "Hud"),
                             .sheets = Kit::Group(canvas, "Sheets"),
                             .popUps = Kit::Group(canvas, "PopUps"),
                             .overlays = Kit::Group(canvas, "Overlays")};
    BuildTemplateManagers(stage.managers, {.levelIndex = index, .isBonusStage = stage.IsBonus()}).ui.MainCanvas =
        canvas;
    BuildPanelSorter(stage.managers);
    return stage;
}

// The order matters. The upgrade managers come before the money display, which asks
// UpgradeInfoManager for the income upgrade, and the playfield must be complete before the play
// area looks for its input.
void BuildStageCore(const StageContext& stage, const Playfield& playfield) {
    const auto& tables = Shared<StageTables>();
    BuildUpgradeManagers(stage, tables);
    BuildProgressManagers(stage, tables);
    BuildPlayArea(stage);
    // The income managers are built as an argument, so they exist before any part of the money
    // display does.
    BuildMoneyDisplay(stage, BuildIncomeManagers(stage, playfield));
    BuildTickets(stage);
    BuildQuestManagers(stage);
    AddMoneyTextPools(*playfield.poolManager);
}
