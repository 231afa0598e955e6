/*
 * Runs a quest from start to claim, with its flags and progress read from and written to the save
 * under its id. Starting subscribes CheckComplete to each requirement's ProgressAction, and the
 * check completes the quest once all targets are met. Claiming pays the reward, marks the quest
 * claimed and passes its slot to the next quest through QuestManager. QuestChanged tells the views
 * of completion and of the claim.
 */
#include "economy/quests/Quest.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "economy/quests/QuestManager.h"
#include "economy/quests/Requirement.h"
#include "economy/quests/Rewards.h"
#include "template/save/SaveManager.h"

using namespace engine;

namespace {

// `figure` points to a field or a method, since std::invoke takes both. Adding in double keeps
// several large targets from overflowing before the result is limited to int.
template <class Figure>
int Sum(const std::vector<std::shared_ptr<Requirement>>& requirements, Figure figure) {
    double sum = 0;
    for (const auto& requirement : requirements) {
        sum += std::invoke(figure, *requirement);
    }
    return SaturateToInt(sum);
}

}  // namespace

bool Quest::Started() const {
    return SaveManager::Instance()->GetQuestStarted(id);
}

bool Quest::IsComplete() const {
    return SaveManager::Instance()->GetQuestComplete(id);
}

bool Quest::Claimed() const {
    return SaveManager::Instance()->GetQuestClaimed(id);
}

int Quest::TotalProgress() const {
    return Sum(requirements, &Requirement::neededProgress);
}

int Quest::PassedProgress() {
    // Requirement::Progress reads the save through its Quest pointer, so the pointer must be set
    // before the sum.
    SetThisToRequirements();
    return Sum(requirements, &Requirement::Progress);
}

int Quest::PreviousProgress() const {
    return Sum(requirements, &Requirement::previousNeededProgress);
}

int Quest::GetTotalProgress() const {
    return SaveManager::Instance()->GetQuestTotalProgress(id);
}

void Quest::StartQuest() {
    SaveManager::Instance()->SetQuestStarted(id, true);
    // A load walks through the finished quests of a chain, which have nothing left to listen for.
    if (!IsComplete()) {
        SubscribeAllRequirements();
    }
    // A requirement that is met already stops listening in Start without raising ProgressAction,
    // so the quest has to check for itself here.
    CheckComplete();
}

// Raises ProgressAction first, so bars refresh even when nothing completes. With no requirements,
// all_of is true and the quest completes at its first check.
void Quest::CheckComplete() {
    ProgressAction();
    SetThisToRequirements();
    if (!IsComplete() && std::ranges::all_of(requirements, &Requirement::IsComplete)) {
        Complete();
    }
}

// Also called for a quest that is complete already, just to raise QuestChanged for the views of a
// new scene.
void Quest::Complete() {
    SaveManager::Instance()->SetQuestComplete(id, true);
    QuestChanged();
}

void Quest::ClaimReward() {
    if (!IsClaimable()) {
        return;
    }
    if (!reward) {
        throw std::logic_error("The quest has no reward.");
    }
    reward->ClaimReward();
    // Must come before SetClaimed, which starts the successor: bonus play time, for one, is reset
    // here, or the next quest would count the minutes already paid for.
    for (const auto& requirement : requirements) {
        requirement->RewardClaimed();
    }
    SetClaimed();
}

void Quest::SetClaimed() {
    SaveManager::Instance()->SetQuestClaimed(id, true);
    UnSubscribeAllRequirements();
    if (nextQuest) {
        QuestManager::Instance()->ChangeQuest(*this, nextQuest);
    }
    // Raised after the slot has changed hands, so a listener that looks the slot up finds the
    // successor.
    QuestChanged();
}

void Quest::IncreaseProgress(const Requirement& requirement, int amount) const {
    SaveManager::Instance()->IncreaseRequirement(id, PositionOf(requirement), amount);
}

void Quest::SetProgress(const Requirement& requirement, int value) const {
    SaveManager::Instance()->SetRequirement(id, PositionOf(requirement), value);
}

int Quest::GetProgress(const Requirement& requirement) const {
    return SaveManager::Instance()->GetRequirementProgress(id, PositionOf(requirement));
}

void Quest::SetThisToRequirements() {
    for (const auto& requirement : requirements) {
        requirement->Quest = this;
    }
}

void Quest::SubscribeAllRequirements() {
    // Dropping the old handlers first keeps a repeated start from running CheckComplete twice for
    // one event.
    UnSubscribeAllRequirements();
    SetThisToRequirements();
    for (const auto& requirement : requirements) {
        requirement->ProgressAction.Add({this, &Quest::CheckComplete});
        requirement->Start();
    }
}

void Quest::UnSubscribeAllRequirements() {
    for (const auto& requirement : requirements) {
        requirement->ProgressAction.Remove({this, &Quest::CheckComplete});
        requirement->Completed();
    }
}

// Compares addresses, not contents, so two requirements of the same kind and target keep separate
// progress.
int Quest::PositionOf(const Requirement& requirement) const {
    const auto found = std::ranges::find(requirements, &requirement, &std::shared_ptr<Requirement>::get);
    return static_cast<int>(found - requirements.begin());
}
