// The small button that keeps an offer claimable until its countdown ends. Hiding it does not stop that countdown.
#pragma once

#include "offers/minimized/Rewarded.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class ExtraBallIconChanger;
class RewardedSaveController;
class TicketIcon;

class MinimizedRewardedManager : public Rewarded {
public:
    // What is shown and hidden. The other references may be none.
    engine::Ref<engine::SceneObject> minimizedImage;
    engine::Ref<TicketIcon> ticketIcon;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> countDownImage;
    engine::Ref<engine::SceneObject> countDownParent;
    engine::Ref<engine::Text> infoText;
    bool countDownStarted = false;
    // Before the remote multiplier.
    float neededTime = 0;
    float timer = 0;
    bool stayUntilClaim = false;
    bool closePanelWhenCountDownEnd = true;
    // Whether it needs one of the slots at the screen's edge, and stays hidden without one.
    bool lookForSlot = true;
    engine::Signal<> PanelClosed;
    engine::Signal<> CountDownEnd;

    // The countdown begins again in full.
    void ActivateRewardedFromSave(bool activate, float time) override;
    virtual void EnableMinimizedObject(bool enable);
    // Goes on from the time already counted.
    void StartCountDown(float sec);
    void SetNeededTime(float sec);
    void StopCountDown();
    void SetImagePercent(float amount);
    void SetMinimizedPosition(engine::Vector3 position);

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    float TargetTimer() const;

    engine::Ref<ExtraBallIconChanger> iconChanger;
    engine::Ref<RewardedSaveController> _saveController;
};
