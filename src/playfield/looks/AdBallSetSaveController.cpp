/*
 * Writes one set's advertisement requirement and count into a save record and reads them back
 * under the same two keys; without a button, neither direction does anything.
 */
#include "playfield/looks/AdBallSetSaveController.h"

#include "playfield/looks/AdBallSetButtonManager.h"

void AdBallSetSaveController::Store(ObjectSaveData& record) const {
    if (adBallSetButtonManager) {
        record.AddGenericValue("required", adBallSetButtonManager->requiredNumberOfAd);
        record.AddGenericValue("watched", adBallSetButtonManager->numberOfAdsWatched);
    }
}

void AdBallSetSaveController::Restore(const ObjectSaveData& record) {
    if (adBallSetButtonManager) {
        adBallSetButtonManager->SetSaveData(record.Get<int>("required"), record.Get<int>("watched"));
    }
}
