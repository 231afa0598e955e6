// One offer: shows its card, takes the claim, grants the reward, or shrinks the card into a minimised button.
// Its own object stays active, so that the minimised button and a late advertisement can still reach it.
#pragma once

#include "engine/core/Component.h"
#include "offers/cycle/RewardedType.h"

namespace engine {
class Button;
}

class MinimizedRewardedManager;
class RewardedCard;
class TicketIcon;

class RewardedCardManager : public engine::Component {
public:
    engine::Ref<engine::Button> claimButton;
    engine::Ref<RewardedCard> rewardedCard;
    // May be none.
    engine::Ref<MinimizedRewardedManager> minimizedCard;
    float minimizedCardStayTime = 30;
    engine::Ref<engine::SceneObject> noThanksButton;
    RewardedType rewardedType{};
    engine::Ref<engine::Transform> minimizePosition;
    // May be none.
    engine::Ref<TicketIcon> ticketIcon;
    float enableNoThanksButtonDelay = 2;
    float multiplier = 2;
    int sec = 30;
    float minimizeTime = 0.5f;
    bool lookForSlot = true;
    // Raised after a reward that was claimed on the card itself. Nothing here closes the card then.
    engine::Signal<> GrantedOnCard;

    // An offer of balls on a full board costs nothing and gives nothing.
    virtual void Claim(bool minimized);
    virtual void ClaimRewarded();
    virtual void EnableCard();
    virtual void MinimizeCard();
    // Restarts the offer clock too.
    void DisableCard();
    void ActivateClaimButton();
    void DeactivateClaimButton();
    void EnableNoThanksButton(float delay, bool enable);

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

protected:
    bool ClaimFromMinimized = false;
    bool ClaimWithTicket = false;

    void ReportClaim() const;
    void FinishGrant();

private:
    void Grant() const;
    void FlyToButton();

    engine::Ref<engine::Transform> _rect;
    bool flying = false;
};
