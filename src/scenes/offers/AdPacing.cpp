#include "scenes/offers/AdPacing.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "offers/ads/AdManager.h"
#include "services/LocalMediation.h"
#include "ui/sorting/SortingElement.h"
#include "ui/sorting/UISorter.h"

using namespace engine;

void AdPacing::OnStart() {
    mediation = FindFirst<LocalMediation>();
    // A panel that opens behind the advertisement takes the turn over, and gives it up itself.
    UISorter::Instance()->ElementOpened.Add({this, [this] { hasTurn = false; }});
}

void AdPacing::OnLateUpdate() {
    FollowAdvertisement();
    sincePanel = UISorter::Instance()->AnElementOpened ? 0 : sincePanel + Time::Delta();
    ads->AutoInter = sincePanel >= kCalm;
}

void AdPacing::FollowAdvertisement() {
    const bool covered = mediation && mediation->screen->IsActiveSelf();
    if (covered && !UISorter::Instance()->AnElementOpened) {
        turn->SetElementOpened();
        hasTurn = true;
    } else if (!covered && hasTurn) {
        turn->SetElementClosed();
    }
}
