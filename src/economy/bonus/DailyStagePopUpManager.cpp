/*
 * Opens the offer in place of the mini button, and then either takes the claim or shrinks the
 * panel into that button. Minimizing runs a move and a scale tween side by side on one rect. The
 * end of the move hides the panel and starts the button's countdown, while the end of the scale
 * restores the size.
 */
#include "economy/bonus/DailyStagePopUpManager.h"

#include "economy/bonus/BonusStageButtonManager.h"
#include "economy/bonus/BonusStageManager.h"
#include "economy/tickets/TicketIcon.h"
#include "engine/canvas/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "template/AnalyticsManager.h"
#include "ui/sorting/SortingElement.h"

using namespace engine;

namespace {

constexpr float kFlightTime = 0.5f;
constexpr float kShrunkScale = 0.1f;

}  // namespace

bool DailyStagePopUpManager::WatchAd() const {
    return bonusStageButtonManager->WithAd();
}

void DailyStagePopUpManager::ActivatePanel() {
    if (ticketIcon) {
        ticketIcon->CheckTicket();
    }
    sortingElement->SetElementOpened();
    panel->SetActive(true);
    SetVisual();
    bonusStageButtonManager->EnableVisualObject(false);
}

void DailyStagePopUpManager::SetVisual() const {
    // WatchAd decides both lines, so exactly one face shows.
    adClaimVisual->SetActive(WatchAd());
    normalClaimVisual->SetActive(!WatchAd());
}

void DailyStagePopUpManager::DeactivatePanel() {
    sortingElement->SetElementClosed();
    panel->SetActive(false);
}

void DailyStagePopUpManager::GoToDailyStage() {
    if (!IsFlying()) {
        bonusStageButtonManager->GoToDailyStage(false);
    }
}

void DailyStagePopUpManager::MinimizePopUp() {
    if (IsFlying()) {
        return;
    }
    AnalyticsManager::Instance()->Event("UI:BonusLevels:Rejected:" + BonusStageManager::Instance()->BonusLevelName());
    // Each callback restores only the property that its own tween changed, so neither relies on
    // the other having run first.
    Tweens::Move(_rect->GetTransform(), bonusStageButtonManager->GetTransform().Position(), kFlightTime)
        .OnComplete({this, &DailyStagePopUpManager::BecomeMiniButton});
    Tweens::Scale(_rect->GetTransform(), Vector3(kShrunkScale), kFlightTime)
        .OnComplete({this, &DailyStagePopUpManager::ResetScale});
}

void DailyStagePopUpManager::ResetPosition() {
    _rect->GetTransform().SetLocalPosition(_initPosition);
}

void DailyStagePopUpManager::ResetScale() {
    _rect->GetTransform().SetLocalScale(_initScale);
}

// The resting pose is read once, before any flight, because the tweens change the rect itself and
// a later reading could catch it halfway.
void DailyStagePopUpManager::OnCreate() {
    _initScale = _rect->GetTransform().LocalScale();
    _initPosition = _rect->GetTransform().LocalPosition();
}

bool DailyStagePopUpManager::IsFlying() const {
    // The tweens themselves are asked, so there is no flag that could be left set after a flight.
    return Tweens::IsPlaying(_rect->GetTransform());
}

void DailyStagePopUpManager::BecomeMiniButton() {
    // The panel goes back to its place as it is hidden, or the next opening would show it on top
    // of the mini button.
    ResetPosition();
    DeactivatePanel();
    bonusStageButtonManager->EnableVisualObject(true);
    bonusStageButtonManager->StartCountDown(static_cast<float>(targetMinimizedTime), 0);
}
