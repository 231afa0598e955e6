/*
 * Sets the starting values of a new game; fields not assigned here keep what they held.
 */
#include "template/save/GameSaveCurrent.h"

#include "engine/system/System.h"

void GameSaveCurrent::InitialState(float initMoney) {
    playtime = 0;
    apprated = false;
    firstTime = true;
    lastLevelID = 0;
    levelCounter = 0;
    money = initMoney;
    ticketCount = 0;
    // Visual set 0 is owned from the start.
    ballVisualSaveData = {{.achieved = true}};
    noads = false;
    version = engine::System::Version();
    onboarding = true;
}
