// Every event on the bus. Inside a class that has a member of the same name, write `::Upgraded`.
#pragma once

#include "playfield/pool/PoolType.h"
#include "template/events/EventManager.h"

struct PatternInfo;

// A load raises these in this order, with one of the two in the middle. The record is readable from the first on.
struct GameLoadStarted : AEvent<> {};
struct FirstTime : AEvent<> {};
struct NotFirstTime : AEvent<> {};
struct GameLoadFinished : AEvent<> {};

// A full save. The first is the last chance to put values into the record.
struct GameSaveWriteStarted : AEvent<> {};
struct GameSaveWriteFinished : AEvent<> {};

// Money and tickets. A count has changed by the time its "changed" event is raised.
struct MoneyChanged : AEvent<> {};
struct MoneyEarned : AEvent<float> {};  // the amount, not yet in the balance
struct OfflineIncome : AEvent<int> {};  // the amount on offer
struct OfflineMoneyEarned : AEvent<> {};
struct TicketCountChanged : AEvent<> {};

// Upgrades. Each raises `UpgradeApplied`, the event of its own kind, and then `Upgraded`.
struct UpgradeApplied : AEvent<> {};
struct SpeedUpgraded : AEvent<float> {};   // the new speed
struct IncomeUpgraded : AEvent<float> {};  // the new income multiplier
struct CapacityUpgraded : AEvent<> {};
struct BuyBallUpgraded : AEvent<> {};
struct SpecialBallAdded : AEvent<> {};
struct Upgraded : AEvent<> {};

// The play field.
struct SceneLoadCompleted : AEvent<> {};  // the springs are built
struct ABallBounced : AEvent<> {};
struct BallsMerged : AEvent<> {};
struct NewBallLevelAchieved : AEvent<int> {};  // the stage's top level; raised at load too
struct NewBallLevel : AEvent<PoolType> {};     // a second after a new top level
struct PatternChanged : AEvent<const PatternInfo&> {};
struct NewPatternUnlocked : AEvent<> {};
struct BallVisualChanged : AEvent<int> {};  // the visual set now worn
struct NewBallVisual : AEvent<> {};

// Stages.
struct NextLevelAchieved : AEvent<> {};               // the stage's progress has just reached its target
struct AfterNextLevelAchieved : AEvent<> {};          // after every change of progress, whether or not it has
struct NewLevelAchieved : AEvent<int> {};             // the stage that is being unlocked
struct ProgressBarActivityChanged : AEvent<bool> {};  // whether the bar is shown
struct BeforeLoadAScene : AEvent<> {};
struct LevelCompleted : AEvent<> {};
struct LevelFailed : AEvent<> {};

// Offers and guidance.
struct BundlePurchased : AEvent<> {};
struct DailyRewardCollected : AEvent<> {};
struct TutorialFinished : AEvent<> {};
