/*
 * Walks the current week once the game has loaded, restoring the days' saved state and starting
 * the next one that is due. When no day is left to claim, it wipes the records and begins the
 * second week, or begins it again. Week() chooses its list by the saved flag, so setting that flag
 * redirects CurrentDay and ResumeWeek at once.
 */
#include "economy/daily/DailyRewardManager.h"

#include <algorithm>

#include "economy/daily/DailyRewardPanelManager.h"
#include "economy/quests/Quest.h"
#include "template/events/Events.h"
#include "template/save/SaveManager.h"

using namespace engine;

bool DailyRewardManager::FirstWeekPassed() const {
    return SaveManager::Instance()->gameSave.firstWeekPassed;
}

void DailyRewardManager::SetFirstWeekPassed(bool passed) {
    SaveManager::Instance()->gameSave.firstWeekPassed = passed;
}

Ref<Quest> DailyRewardManager::GetQuest(int panelId, int id) const {
    // An id outside the week makes at() throw.
    return (panelId == kSecondWeekPanel ? secondWeekQuests : dailyQuests).at(id);
}

Ref<Quest> DailyRewardManager::CurrentDay() const {
    const auto day = std::ranges::find(Week(), false, &Quest::Claimed);
    return day != Week().end() ? *day : nullptr;
}

void DailyRewardManager::SetInitially() {
    if (!ResumeWeek()) {
        StartNextWeek();
    }
    // Week() is read afresh, so after a rollover this looks at the second week.
    if (std::ranges::any_of(Week(), &Quest::IsClaimable)) {
        DailyRewardPanelManager::Instance()->EnablePanel(true);
    }
}

void DailyRewardManager::OnEnable() {
    Listen(On<GameLoadFinished>(), &DailyRewardManager::SetInitially);
}

bool DailyRewardManager::ResumeWeek() const {
    bool running = false;
    // With day 1 claimed and nothing started after it, day 1 is restored, day 2 starts, and day 3
    // is left alone because running is now true. An unclaimed day always leaves running true.
    for (const Ref<Quest>& day : Week()) {
        // Setting a flag again tells this scene's views.
        if (day->Claimed()) {
            day->Complete();
            day->SetClaimed();
        } else if (day->IsComplete()) {
            day->Complete();
            running = true;
        } else if (day->Started() || !running) {
            day->StartQuest();
            running = true;
        }
    }
    return running;
}

void DailyRewardManager::StartNextWeek() {
    std::vector<int> ids(dailyQuests.size());
    std::ranges::transform(dailyQuests, ids.begin(), &Quest::id);
    // The wipe has to precede StartQuest, since both weeks share their ids and it would erase the
    // new start.
    SaveManager::Instance()->ResetQuests(ids);
    SetFirstWeekPassed(true);
    secondWeekQuests.at(0)->StartQuest();
}
