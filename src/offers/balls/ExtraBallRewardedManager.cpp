/*
 * Places one ball of the configured type straight on the springs, with no panel or payment here.
 */
#include "offers/balls/ExtraBallRewardedManager.h"

#include "playfield/springs/SpringStageController.h"

void ExtraBallRewardedManager::GetExtraBall() const {
    SpringStageController::Instance()->EnableNewSprings(ballType, {}, true);
}
