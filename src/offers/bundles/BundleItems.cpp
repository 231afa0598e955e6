/*
 * Each item turns its grant into a change of the save, and Claim fixes the order of signal and
 * grant for all of them. One-time items answer HaveIt from that same save, so ownership is not
 * stored twice.
 */
#include "offers/bundles/BundleItems.h"

#include "playfield/looks/BallsVisualManager.h"
#include "template/save/SaveManager.h"

void BundleItem::Claim() {
    Claimed();
    Grant();
}

void Cash::Grant() const {
    SaveManager::Instance()->EarnMoney(static_cast<float>(cashAmount));
}

void Tickets::Grant() const {
    SaveManager::Instance()->IncreaseTicketCount(ticketCount);
}

bool NoAds::HaveIt() const {
    return SaveManager::Instance()->gameSave.noads;
}

void NoAds::Grant() const {
    SaveManager::Instance()->EnableNoAds();
}

bool BallPack::HaveIt() const {
    return SaveManager::Instance()->IsBallVisualAchieved(ballSetData.id);
}

void BallPack::Grant() const {
    // The set is added to the save before the balls change to it.
    SaveManager::Instance()->AddNewBallVisual(ballSetData.id);
    BallsVisualManager::Instance()->ChangeVisual(ballSetData.id);
}
