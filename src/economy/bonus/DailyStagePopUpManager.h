// One look of the pop-up that offers a bonus stage. It stays active, and shows and hides its panel.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

class BonusStageButtonManager;
class SortingElement;
class TicketIcon;

class DailyStagePopUpManager : public engine::Component {
public:
    engine::Ref<SortingElement> sortingElement;
    engine::Ref<BonusStageButtonManager> bonusStageButtonManager;
    engine::Ref<engine::SceneObject> panel;
    // The part of the panel that flies to the mini button.
    engine::Ref<engine::RectTransform> _rect;
    // May be none.
    engine::Ref<TicketIcon> ticketIcon;
    // The claim button's face when the claim has a price, and when it is free.
    engine::Ref<engine::SceneObject> adClaimVisual;
    engine::Ref<engine::SceneObject> normalClaimVisual;
    // Seconds for which the mini button stays.
    int targetMinimizedTime = 60;

    bool WatchAd() const;

    void ActivatePanel();
    void SetVisual() const;
    void DeactivatePanel();

    // None of these three does anything while the panel is flying to the mini button.
    void Claim() { GoToDailyStage(); }
    void GoToDailyStage();
    void MinimizePopUp();

    void ResetPosition();
    void ResetScale();

    void OnCreate() override;

private:
    bool IsFlying() const;
    void BecomeMiniButton();

    engine::Vector3 _initScale{1};
    engine::Vector3 _initPosition{0};
};
