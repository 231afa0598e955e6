// The balls that each stage begins with, and the ball levels that are no news there.
#pragma once

#include <vector>

#include "template/Singleton.h"

struct LevelInitialBallsInfo {
    int ballCount = 1;
    // Ball levels; the last one repeats up to `ballCount`.
    std::vector<int> ballTypes;
};

struct LevelInactiveBallLevelForNewLevelAchievedPopUp {
    std::vector<int> levelList;
};

class InitialBallCountManager : public Tolva::Singleton<InitialBallCountManager> {
public:
    // Both by stage index.
    std::vector<LevelInitialBallsInfo> initialBallCounts;
    std::vector<LevelInactiveBallLevelForNewLevelAchievedPopUp> inactiveBallPopUpLevels;

    // One ball of the lowest level for a stage beyond the list.
    LevelInitialBallsInfo GetInitialCount(int levelIndex) const;
    LevelInitialBallsInfo GetInitialCount() const;
    // Whether reaching this ball level on the current stage is announced.
    bool CanShowPopUp(int level) const;

    // These two throw on an index beyond their list.
    void SetInfo(int index, LevelInitialBallsInfo info) { initialBallCounts.at(index) = std::move(info); }
    void SetInactiveBallLevels(int level, std::vector<int> levels) {
        inactiveBallPopUpLevels.at(level).levelList = std::move(levels);
    }
};
