#include "scenes/offers/AdPacing.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "offers/ads/AdManager.h"
#include "sdk/clients/MediationClient.h"
#include "ui/sorting/SortingElement.h"
#include "ui/sorting/UISorter.h"

using namespace engine;
using namespace Zelo::Vortan::Runtime;

void AdPacing::OnStart() {
    // A panel that opens behind the advertisement takes the turn over, and gives it up itself. A closing behind it
    // leaves the turn with the advertisement, whose own closing then shows every container again.
    UISorter::Instance()->ElementOpened.Add(
        {this, [this] { hasTurn = hasTurn && !UISorter::Instance()->AnElementOpened; }});
}

void AdPacing::OnEnable() {
    if (const Ref<MediationClient> client = MediationClient::Instance()) {
        Listen(client->AdEventRaised, &AdPacing::OnAdEvent);
    }
}

void AdPacing::OnAdEvent(const AdEvent& event) {
    if (event.format == AdFormat::Banner) {
        return;
    }
    if (event.kind == AdEvent::Kind::Displayed) {
        covered = true;
    } else if (event.kind == AdEvent::Kind::Hidden || event.kind == AdEvent::Kind::DisplayFailed) {
        covered = false;
    }
}

void AdPacing::OnLateUpdate() {
    FollowAdvertisement();
    sincePanel = UISorter::Instance()->AnElementOpened ? 0 : sincePanel + Time::Delta();
    ads->AutoInter = sincePanel >= kCalm;
}

void AdPacing::FollowAdvertisement() {
    if (covered && !UISorter::Instance()->AnElementOpened) {
        turn->SetElementOpened();
        hasTurn = true;
    } else if (!covered && hasTurn) {
        // Given back once: closing again on every frame would keep raising the sorter's events.
        turn->SetElementClosed();
        hasTurn = false;
    }
}
