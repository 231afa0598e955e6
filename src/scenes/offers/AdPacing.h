// Fits full-screen advertisements in among a stage's panels. An interstitial that is due waits until the player has had
// the board back for a while, and the pop-ups' clocks wait while an advertisement covers the game.
#pragma once

#include "engine/core/Component.h"

class AdManager;
class LocalMediation;
class SortingElement;

class AdPacing : public engine::Component {
public:
    // Seconds of play between the closing of a panel and an interstitial.
    static constexpr float kCalm = 10;

    engine::Ref<AdManager> ads;
    // Marked opened on the advertisement's behalf.
    engine::Ref<SortingElement> turn;

    void OnStart() override;
    void OnLateUpdate() override;

private:
    void FollowAdvertisement();

    // None in the editor.
    engine::Ref<LocalMediation> mediation;
    float sincePanel = kCalm;
    bool hasTurn = false;
};
