/*
 * Counts the wait from a stamp kept in the game save. Starting the requirement compares the clock
 * with that stamp, and claiming the reward may move the stamp to now.
 */
#include "economy/quests/TimeRequirement.h"

#include "economy/quests/Quest.h"
#include "engine/core/Log.h"
#include "template/save/SaveManager.h"

using namespace engine;

namespace {

// No stamp of the game's own is this old.
constexpr int kLastUnstampedYear = 2022;

DateTime& Stamp() {
    return SaveManager::Instance()->gameSave.lastDailyRewardGet;
}

DateTime::Duration Waited() {
    return DateTime::Now().ElapsedSince(Stamp());
}

}  // namespace

DateTime::Duration TimeRequirement::Remaining() const {
    return std::chrono::hours(requiredHour) - Waited();
}

void TimeRequirement::CheckProgress() {
    if (Stamp().Year() <= kLastUnstampedYear) {
        Stamp() = DateTime::Now();
    }
    // The cast drops the hour that has only begun: with requiredHour at 24, a wait of 23 hours 59
    // minutes counts as 23 and does not pass.
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(Waited()).count();
    Log::Info("Hour: {}", hours);
    if (hours >= requiredHour) {
        Quest->SetProgress(*this, neededProgress);
        ProgressAction();
    }
}

void TimeRequirement::RewardClaimed() {
    if (claimRestartsWait) {
        Stamp() = DateTime::Now();
    }
}
