// The record of the previous format, from before there were stages. It is read once, to be migrated.
#pragma once

#include <vector>

#include "template/save/ObjectSaveData.h"
#include "template/save/SaveEntries.h"

struct GameSave {
    bool firstTime = false;
    int lastLevelID = 0;
    int levelCounter = 0;
    float money = 0;
    int currentBallLevel = 0;
    std::vector<LevelBallData> ballData;
    std::vector<SaveValuePair> GameSaveData;
    std::vector<UpgradeDataEntry> UpgradeDatas;
    std::vector<TutorialDataEntry> TutorialDatas;
    int unlockedScene = 0;
    int rewardedIndex = 0;

    void InitialState(float initMoney) {
        lastLevelID = 0;
        levelCounter = 0;
        money = initMoney;
        firstTime = true;
    }
};
