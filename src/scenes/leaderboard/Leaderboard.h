#pragma once

struct StageContext;

// The leaderboard's button and sheet. The list is made when the sheet is shown, and costs nothing before.
void BuildLeaderboard(const StageContext& stage);
