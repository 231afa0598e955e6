#include "scenes/CallbackOrder.h"

#include "economy/bonus/BonusStageBallMoneyCalculator.h"
#include "economy/bonus/DailyStageSaveDataCleaner.h"
#include "economy/daily/DailyRewardManager.h"
#include "economy/income/IncomeController.h"
#include "economy/offline/OfflineIncomeManager.h"
#include "economy/quests/QuestManager.h"
#include "engine/core/CallbackOrder.h"
#include "engine/core/Shared.h"
#include "offers/cycle/RewardedTimer.h"
#include "offers/remote/RemoteConfig.h"
#include "playfield/balls/BallMovementController.h"
#include "playfield/balls/BallMovementStarter.h"
#include "playfield/looks/BallGlide.h"
#include "playfield/speed/SpeedManager.h"
#include "playfield/springs/SpringStageController.h"
#include "scenes/yard/Tracking.h"
#include "sdk/core/VortanInitializer.h"
#include "stackkit/stacks/StackController.h"
#include "template/GameManager.h"

using namespace engine;

namespace {

void OrderCreation(CallbackOrder& order) {
    // Everything else may reach for a manager as soon as it is created.
    order.Create<Tolva::AnySingleton>(-20);
    // It rewrites the managers' tables before anything has read them.
    order.Create<RemoteConfig>(-10);
    // The player asks it for the stack that it has looked up.
    order.Create<Tolva::Packages::StackController>(-5);
}

// This is the order in which the listeners hear that loading has finished.
void OrderEnabling(CallbackOrder& order) {
    // The last bonus run's upgrades, balls and income are gone before anything reads them.
    order.Enable<DailyStageSaveDataCleaner>(-50);
    // A bonus ball takes its pay at the moment that it is put on the board.
    order.Enable<BonusStageBallMoneyCalculator>(-40);
    // Whatever is priced in income needs the multiplier, from the moment that the board is built.
    order.Enable<IncomeController>(-30);
    // The same goes for the speed.
    order.Enable<SpeedManager>(-30);
    // Quests and buttons count the balls.
    order.Enable<SpringStageController>(-20);
    // Quests measure the board and its income, and have to hear an upgrade after whatever applies it.
    order.Enable<QuestManager, DailyRewardManager>(10);
}

void OrderStarts(CallbackOrder& order) {
    // It begins to listen for the end of loading, which comes within the game manager's start.
    order.Start<RewardedTimer>(-20);
    // It reads the save, which the other starts count on.
    order.Start<GameManager>(-10);
    // Its pop-up hides other panels, which have to start first.
    order.Start<OfflineIncomeManager>(10);
    // In the editor the SDK's whole start-up runs inside its start callback, and the initializer must hear it end.
    order.Start<Zelo::Vortan::Runtime::Core::VortanInitializer>(-1);
}

void OrderFrames(CallbackOrder& order) {
    // The balls follow this frame's clock, and the springs are squashed by where the balls are now.
    order.Frame<BallMovementStarter>(-20);
    order.Frame<BallMovementController>(-10);
    // A trail follows the model, which must be in its place first.
    order.Frame<BallGlide>(-10);
    // A sign is placed by where the camera has come to in this frame.
    order.Frame<WorldPin>(10);
}

}  // namespace

void SetCallbackOrder() {
    auto& order = Shared<CallbackOrder>();
    OrderCreation(order);
    OrderEnabling(order);
    OrderStarts(order);
    OrderFrames(order);
}
