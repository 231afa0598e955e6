// A wait of some hours since the last daily reward was claimed, or since the first such wait began. It looks at the
// clock only when it is started. Hours are those that really passed, so a clock set back only makes the wait longer.
#pragma once

#include "economy/quests/Requirement.h"
#include "engine/system/DateTime.h"

class TimeRequirement final : public Requirement {
public:
    int requiredHour = 24;
    // Off outside the calendar, where a claim must not put off the next daily reward.
    bool claimRestartsWait = true;

    // Zero or less once the hours have passed.
    engine::DateTime::Duration Remaining() const;

    void IncreaseProgress() override {}
    void CheckProgress() override;
    void Start() override { CheckProgress(); }
    void Completed() override {}
    void RewardClaimed() override;
};
