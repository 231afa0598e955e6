// The small records that the save's lists are made of. Their names and fields are the stored form: see SaveFields.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "template/save/TutorialID.h"
#include "template/upgrades/UpgradeType.h"

struct LevelBallData {
    // The level of every ball in board order; none until the stage has stored its board.
    std::optional<std::vector<int>> ballData;
};

struct UpgradeDataEntry {
    UpgradeType upgradeType{};
    int upgradeLevel = 0;
    int masterLevel = 0;
};

struct LevelUpgradeData {
    std::vector<UpgradeDataEntry> upgrades;
};

struct LevelProgressData {
    float progress = 0;
    bool levelOpened = false;
};

struct TutorialDataEntry {
    ::TutorialID TutorialID{};
    bool Started = false;
    int Progress = 0;
    bool Completed = false;
};

struct BallVisualSetSaveData {
    bool achieved = false;
};

struct QuestData {
    std::vector<int> progress;  // by requirement
    bool completed = false;
    bool claimed = false;
    bool started = false;
};

struct BundlePurchaseSaveData {
    std::optional<std::string> bundleName;
};
