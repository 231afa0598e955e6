// A goal and its reward. A quest outlives the scenes; its flags and progress are in the save, so two quests with the
// same id share them. It pays once, and only when it is complete.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

class Requirement;
class Reward;

class Quest : public engine::Object {
public:
    int id = 0;
    std::string information;
    // A requirement's position is its place in the saved progress.
    std::vector<std::shared_ptr<Requirement>> requirements;
    std::shared_ptr<const Reward> reward;
    // Takes this quest's slot once it is claimed.
    engine::Ref<Quest> nextQuest;

    // It has become complete or claimed.
    engine::Signal<> QuestChanged;
    // Raised at every check for completion.
    engine::Signal<> ProgressAction;
    // The reward was claimed through a view.
    engine::Signal<> ClaimedAction;

    bool Started() const;
    bool IsComplete() const;
    bool Claimed() const;
    bool IsClaimable() const { return IsComplete() && !Claimed(); }

    // Sums over the requirements: their targets, how far they are, and where their bars start.
    int TotalProgress() const;
    int PassedProgress();
    int PreviousProgress() const;
    // The sum of what is saved.
    int GetTotalProgress() const;

    // May be repeated. A quest whose requirements are met already is complete at once.
    void StartQuest();
    void CheckComplete();
    void Complete();
    // Does nothing unless the quest is claimable.
    void ClaimReward();
    // Marks it and hands its slot on, without paying.
    void SetClaimed();

    void IncreaseProgress(const Requirement& requirement, int amount) const;
    void SetProgress(const Requirement& requirement, int value) const;
    int GetProgress(const Requirement& requirement) const;
    void SetThisToRequirements();

private:
    void SubscribeAllRequirements();
    void UnSubscribeAllRequirements();
    int PositionOf(const Requirement& requirement) const;
};
