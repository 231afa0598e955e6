// Fits full-screen advertisements in among a stage's panels. An interstitial that is due waits until the player has had
// the board back for a while, and the pop-ups' clocks wait while an advertisement covers the game. It learns of the
// covering from the mediation client's displayed and hidden events, so any client that raises them will do.
#pragma once

#include "engine/core/Component.h"

class AdManager;
class SortingElement;

namespace Zelo::Vortan::Runtime {
struct AdEvent;
}  // namespace Zelo::Vortan::Runtime

class AdPacing : public engine::Component {
public:
    // Seconds of play between the closing of a panel and an interstitial.
    static constexpr float kCalm = 10;

    engine::Ref<AdManager> ads;
    // Marked opened on the advertisement's behalf.
    engine::Ref<SortingElement> turn;

    void OnStart() override;
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    void OnAdEvent(const Zelo::Vortan::Runtime::AdEvent& event);
    void FollowAdvertisement();

    float sincePanel = kCalm;
    bool covered = false;
    bool hasTurn = false;
};
