/*
 * Shows one slot's quest and passes the player's claim to it. The quest is looked up on first use
 * and kept until QuestManager reports that the slot has changed. A registered view refreshes on
 * the quest's QuestChanged signal, and reaching the claimable look sets canClaim and raises
 * CanClaimEvent.
 */
#include "economy/quests/QuestUIManager.h"

#include <fmt/format.h>

#include "economy/quests/Quest.h"
#include "economy/quests/QuestManager.h"
#include "economy/quests/Rewards.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "ui/widgets/UIMoneyParticleManager.h"

using namespace engine;

Ref<Quest> QuestUIManager::Quest() {
    if (!_quest) {
        SetQuest(LookUpQuest());
    }
    return _quest;
}

void QuestUIManager::RegisterQuests() {
    FollowQuest();
    Signal<int>& slotChanged = QuestManager::Instance()->QuestChangedAction;
    // Removing before adding leaves a single handler when the view is registered again.
    slotChanged.Remove({this, &QuestUIManager::QuestChanged});
    slotChanged.Add({this, &QuestUIManager::QuestChanged});
}

void QuestUIManager::QuestChanged(int slot) {
    if (slot != id) {
        return;
    }
    // QuestChangedAction is raised after the slot is rewritten, so emptying the cache makes the
    // next Quest() call fetch the newcomer.
    SetQuest(nullptr);
    FollowQuest();
    // The newcomer may be complete already.
    ChangeVisual();
}

void QuestUIManager::ClaimReward() {
    // Held here because the claim can replace the view's quest midway, and ClaimedAction belongs
    // to the one that was paid.
    const Ref<::Quest> claimed = Quest();
    if (!claimed->IsClaimable()) {
        return;
    }
    claimed->ClaimReward();
    claimed->ClaimedAction();
    // Quest() may be the successor by now. If that is complete already, canClaim stays true and
    // the badge stays lit; it is set before ClaimedEvent because the listeners read it.
    canClaim = Quest()->IsClaimable();
    ClaimedEvent();
    if (readyToClaimVisual) {
        UIMoneyParticleManager::Instance()->PlayParticle(readyToClaimVisual->GetTransform().Position());
    }
}

// Picks between three looks; an incomplete quest gets the started look whether or not it has been
// started.
void QuestUIManager::ChangeVisual() {
    if (!Quest()->IsComplete()) {
        ChangeVisual(QuestState::Started);
    } else {
        ChangeVisual(Quest()->Claimed() ? QuestState::Claimed : QuestState::Completed);
    }
}

void QuestUIManager::ChangeVisual(QuestState state) {
    ActivateNotStartedVisual(state == QuestState::NotStarted);
    ActivateNotCompleteVisual(state == QuestState::Started);
    // The method names cross over: the "complete" look belongs to a claimed quest, and the
    // "claimed" look is the one that invites the claim.
    ActivateCompleteVisual(state == QuestState::Claimed);
    ActivateClaimedVisual(state == QuestState::Completed);
    SetReward();
}

void QuestUIManager::ActivateNotStartedVisual(bool activate) const {
    SetActiveIfPresent(notStartedVisual, activate);
}

void QuestUIManager::ActivateNotCompleteVisual(bool activate) const {
    SetActiveIfPresent(startedVisual, activate);
}

void QuestUIManager::ActivateCompleteVisual(bool activate) const {
    SetActiveIfPresent(completeVisual, activate);
}

void QuestUIManager::ActivateClaimedVisual(bool activate) {
    SetActiveIfPresent(readyToClaimVisual, activate);
    if (!activate) {
        return;
    }
    // Set before the event, whose listener reads it to decide on the badge.
    canClaim = true;
    CanClaimEvent();
    if (claimButton) {
        claimButton->GetObject().SetActive(true);
        if (addEventToClaimButton) {
            // This method runs at every refresh of a claimable quest, so without clearing, one
            // click would call ClaimReward several times.
            claimButton->Clicked.Clear();
            claimButton->Clicked.Add({this, &QuestUIManager::ClaimReward});
        }
    }
}

void QuestUIManager::SetReward() {
    // The cast also gives null when the quest has no reward, which leaves the text as it is.
    if (const auto* money = dynamic_cast<const MoneyReward*>(Quest()->reward.get())) {
        SetRewardText(fmt::format("{}$", money->amount));
    }
}

void QuestUIManager::SetRewardText(std::string_view text) const {
    if (rewardText) {
        rewardText->SetText(text);
    }
}

void QuestUIManager::ChangeInfoText(std::string_view text) const {
    if (infoText) {
        infoText->SetText(text);
    }
}

void QuestUIManager::OnEnable() {
    if (Quest()) {
        // Catches a target that was met without an event being heard. It signals the views just
        // when the quest newly completes, hence the explicit refresh after it.
        Quest()->CheckComplete();
        ChangeVisual();
    }
}

Ref<Quest> QuestUIManager::LookUpQuest() const {
    return QuestManager::Instance()->GetQuest(id);
}

void QuestUIManager::FollowQuest() {
    // Ends the subscription to the previous quest, so its later signals no longer redraw this
    // view.
    following.Renew();
    Quest()->QuestChanged.Add({this, [this] { ChangeVisual(); }}, following.Current());
    ChangeInfoText(Quest()->information);
}
