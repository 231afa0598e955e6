// The panel that offers a second ball of a level that the player has just reached. The offer clock waits meanwhile.
#pragma once

#include "engine/core/Component.h"
#include "offers/balls/BallSpriteInfo.h"

class OneMoreNewBallRewardedManager;
class TicketIcon;

class OneMoreBallNewRewarded : public engine::Component {
public:
    // These two may be none.
    engine::Ref<OneMoreNewBallRewardedManager> oneMoreNewBallRewarded;
    engine::Ref<TicketIcon> ticketIcon;
    BallSpriteInfo ballIconInfo;
    // The models on the panel and on the minimised button.
    engine::Ref<engine::SceneObject> icon;
    engine::Ref<engine::SceneObject> minimizedIcon;
    engine::Ref<engine::SceneObject> panel;
    PoolType extraBallType = PoolType::Ball1;
    // Raised once the ball is on the board.
    engine::Signal<> Granted;

    // Always resumes the offer clock, and never hides the panel. On a full board it costs and gives nothing.
    void Claim(bool minimized);
    void EnablePanel();
    void DisablePanel();

    void OnEnable() override;

private:
    void ChooseBestSavedLevel();
    void Offer(PoolType type);
    void Grant();
    void SetIcon();
};
