// An offer button that opens after a stretch of play, and from then on is claimable and regenerating by turns.
// A claim does not end the claimable phase; only the minimised button's countdown does.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class MinimizedRewardedManager;
class TicketIcon;
class UpgradeButton;

class ExtraBallRewardedButtonManager : public engine::Component {
public:
    engine::Ref<engine::Button> claimButton;
    // The other references may be none. `objectToOpen` stands in for a minimised button.
    engine::Ref<TicketIcon> ticketIcon;
    engine::Ref<MinimizedRewardedManager> minimizedRewardedManager;
    engine::Ref<engine::SceneObject> objectToOpen;
    engine::Ref<UpgradeButton> upgradeButton;
    // Seconds of the present phase.
    float timer = 0;
    bool isOpened = false;
    bool isActive = false;
    // The lengths of the first wait, of regeneration and of the claimable phase.
    float timeToOpen = 300;
    float waitingTime = 30;
    float remainingTime = 30;
    // The life of a special ball that `ClaimSpecialBall` grants.
    float rewardedTime = 30;
    // Whether regeneration is shown, on these.
    bool countDown = false;
    engine::Ref<engine::Image> countDownImage;
    engine::Ref<engine::Text> remainTimeText;
    engine::Ref<engine::SceneObject> remainTimeObject;
    engine::Signal<> Opened;

    virtual float TargetRegenerationTime() const { return waitingTime; }
    virtual float TargetTimeToOpen() const;

    // On a full board these two cost nothing and give nothing.
    void ClaimExtraBall();
    void ClaimSpecialBall();

    void Activate(bool activate);
    void Deactivate() { Activate(false); }
    void EnableRewarded();
    void EnableCountDownObjects(bool enable);
    void SetRemainTimeActivity(bool enable);
    void SetActive(bool active) { isActive = active; }

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

protected:
    virtual void SetClaimable(bool claimable);

private:
    void CatchUpWithScene();
    void WaitToOpen();
    void Open();
    void Regenerate();
};
