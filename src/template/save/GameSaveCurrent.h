// Everything that the game remembers between runs. A new field also goes into SaveFields.h and docs/save-format.md.
// Lists "by stage" are indexed by the scene controller's `levelIndex`, and grow when a stage first needs its entry.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/system/DateTime.h"
#include "playfield/patterns/PatternType.h"
#include "template/save/ObjectSaveData.h"
#include "template/save/SaveEntries.h"

struct GameSaveCurrent {
    float playtime = 0;  // seconds of game time
    float rateustime = 0;
    bool apprated = false;
    bool firstTime = false;  // no scene has loaded this record yet
    int lastLevelID = 0;
    int levelCounter = 0;
    float money = 0;
    int ticketCount = 0;
    std::vector<int> currentBallLevels;                // by stage: the highest ball level reached
    std::vector<LevelBallData> ballData;               // by stage
    std::vector<int> maxBallCount;                     // by stage
    std::vector<LevelProgressData> levelProgressData;  // by stage
    std::vector<SaveValuePair> GameSaveData;           // the per-object records
    std::vector<LevelUpgradeData> UpgradeDatas;        // by stage
    std::vector<TutorialDataEntry> TutorialDatas;
    std::vector<float> minEarnedMoneyAmount;                // by stage: income per second at top speed
    std::vector<BallVisualSetSaveData> ballVisualSaveData;  // by visual set
    std::vector<PatternType> patternSaveData;               // in the order unlocked
    std::vector<int> eventSentLevels;                       // stages whose first entry was reported
    std::vector<int> levelPatternIndex;                     // by stage
    std::vector<UpgradeType> upgradesMade;                  // in the order bought
    std::vector<QuestData> questData;                       // by quest id
    int numberOfUsesOfTheSpecialBall = 0;                   // counts the claims of every offer card
    int patternChangedCount = 0;
    int mergeCount = 0;
    int unlockedScene = 0;
    int rewardedIndex = 0;
    int bundlePopUpIndex = 0;
    int extraBallLevel = 0;
    int visualSetIndex = 0;
    float bonusLevelPlayTime = 0;
    engine::DateTime lastLogin;  // the time of the last full save
    engine::DateTime lastDailyRewardGet;
    bool noads = false;
    std::vector<BundlePurchaseSaveData> bundlePurchaseSaveData;
    std::optional<std::string> previousSceneName;  // where a bonus stage returns to
    bool vibrate = true;
    std::optional<std::string> version;  // of the application that last read or created the record
    bool onboarding = false;             // the running version created the record
    bool firstWeekPassed = false;

    // Turns a fresh record into that of a brand-new game.
    void InitialState(float initMoney);
};
