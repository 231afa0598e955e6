// The calendar of daily rewards: a first week that is played once, and a second that repeats. One day runs at a time,
// and a day whose time has come waits until it is claimed, however long the player stays away.
#pragma once

#include <vector>

#include "template/Singleton.h"

class Quest;

class DailyRewardManager : public Tolva::Singleton<DailyRewardManager> {
public:
    static constexpr int kSecondWeekPanel = 1;

    std::vector<engine::Ref<Quest>> dailyQuests;
    // These reuse the first week's ids, whose records are wiped at the end of every week.
    std::vector<engine::Ref<Quest>> secondWeekQuests;

    bool FirstWeekPassed() const;
    void SetFirstWeekPassed(bool passed);
    engine::Ref<Quest> GetQuest(int panelId, int id) const;
    // The first day of this week that is not claimed; none once they all are.
    engine::Ref<Quest> CurrentDay() const;

    // Brings the calendar up to the present, and opens it when a day can be claimed. May be repeated.
    void SetInitially();

    void OnEnable() override;

private:
    const std::vector<engine::Ref<Quest>>& Week() const { return FirstWeekPassed() ? secondWeekQuests : dailyQuests; }
    // Whether any day is left to claim.
    bool ResumeWeek() const;
    void StartNextWeek();
};
