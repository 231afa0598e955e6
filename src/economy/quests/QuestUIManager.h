// Shows the quest of one slot and takes its claim. It must begin inactive, since it reads the save when enabled. Once
// registered it follows its quest while hidden too, so that `canClaim` can light a badge.
#pragma once

#include <string_view>

#include "economy/quests/QuestState.h"
#include "engine/core/Component.h"

class Quest;

namespace engine {
class Button;
class Text;
}  // namespace engine

class QuestUIManager : public engine::Component {
public:
    int id = 0;
    // Each of the looks, the texts and the button may be none. `completeVisual` is the look of a claimed quest.
    engine::Ref<engine::SceneObject> readyToClaimVisual;
    engine::Ref<engine::SceneObject> completeVisual;
    engine::Ref<engine::SceneObject> startedVisual;
    engine::Ref<engine::SceneObject> notStartedVisual;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Button> claimButton;
    // Makes the claim the button's only handler.
    bool addEventToClaimButton = false;

    engine::Signal<> CanClaimEvent;
    engine::Signal<> ClaimedEvent;
    bool canClaim = false;

    engine::Ref<::Quest> Quest();
    void SetQuest(engine::Ref<::Quest> quest) { _quest = quest; }

    virtual void RegisterQuests();
    void QuestChanged(int slot);
    // Does nothing unless the quest is claimable.
    virtual void ClaimReward();

    virtual void ChangeVisual();
    void ChangeVisual(QuestState state);
    void ActivateNotStartedVisual(bool activate) const;
    void ActivateNotCompleteVisual(bool activate) const;
    void ActivateCompleteVisual(bool activate) const;
    void ActivateClaimedVisual(bool activate);
    // Writes the amount of a fixed sum of money; any other reward leaves the text alone.
    void SetReward();
    void SetRewardText(std::string_view text) const;
    void ChangeInfoText(std::string_view text) const;

    void OnEnable() override;

protected:
    virtual engine::Ref<::Quest> LookUpQuest() const;
    // May be repeated.
    void FollowQuest();

private:
    engine::Ref<::Quest> _quest;
    engine::Lifespan following;
};
