/*
 * Readies the game's data and its scenes at start-up. The content is loaded first, so bad data
 * throws before any scene is registered; then the callback order is filled in, and last a builder
 * is registered under each scene's name. Only functions are handed over here, and they take their
 * stage or number with them.
 */
#include "scenes/Scenes.h"

#include "engine/core/Scenes.h"
#include "scenes/CallbackOrder.h"
#include "scenes/bonus/Bonus.h"
#include "scenes/bonus/BonusContent.h"
#include "scenes/boot/BootScene.h"
#include "scenes/boot/SdkContent.h"
#include "scenes/boot/TitleScreen.h"
#include "scenes/leaderboard/LeaderboardContent.h"
#include "scenes/offers/OfferContent.h"
#include "scenes/offers/RemoteAssets.h"
#include "scenes/panels/PanelContent.h"
#include "scenes/playfield/PlayfieldContent.h"
#include "scenes/quests/QuestContent.h"
#include "scenes/stage/StageContext.h"
#include "scenes/stage/StageScene.h"
#include "scenes/stage/StageTables.h"
#include "scenes/workbench/Workbench.h"
#include "scenes/yard/YardContent.h"
#include "scenes/yard/YardScene.h"

using namespace engine;

namespace {

// Each of these reads its file when it is made, so that a bad value stops the start and not a later scene.
void LoadContent() {
    Shared<PlayfieldContent>();
    Shared<StageTables>();
    Shared<QuestContent>();
    Shared<OfferContent>();
    Shared<RemoteAssets>();
    Shared<YardContent>();
    Shared<PanelContent>();
    Shared<BonusContent>();
    Shared<LeaderboardContent>();
    Shared<SdkContent>();
}

}  // namespace

void RegisterScenes() {
    LoadContent();
    SetCallbackOrder();

    // Keep this sequence in step with SceneIndex: boot at 0, loading at 1, the stages from 2 and
    // the bonus stages after them.
    Scenes::Add("Boot", BuildBootScene);
    Scenes::Add("Loading", BuildLoadingScene);
    for (int stage = 0; stage < kStageCount; ++stage) {
        // The number is captured by value, because the loop variable is gone by the time a builder
        // runs later.
        Scenes::Add(StageSceneName(stage), [stage] { BuildStage({.stageIndex = stage}); });
    }
    for (int number = 0; number < kBonusStageCount; ++number) {
        Scenes::Add(BonusSceneName(number), [number] { BuildBonusScene(number); });
    }
    Scenes::Add("Yard", BuildYard);
    Scenes::Add("Workbench", BuildWorkbench);
}
