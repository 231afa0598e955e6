// The designer's part of the leaderboard, read from leaderboard.json. Reached through Shared<LeaderboardContent>().
#pragma once

#include <string>

#include "engine/math/Curve.h"

struct LeaderboardContent {
    LeaderboardContent();

    // Where every climb begins.
    int startRank = 0;
    int scrollSpeed = 0;
    // A thousand different names, one to a line, and the same on every launch.
    std::string names;

    // The place that an income earns. It is never below the start, nor so high that those behind would be in debt.
    int RankFor(int income) const;

private:
    // Over the income's decimal logarithm.
    engine::Curve rankByIncomeDigits;
};
