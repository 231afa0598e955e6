/*
 * Ties each kind of requirement to the events that move it. Counting kinds add to the saved
 * progress at each event. Measuring kinds override Progress to read the game's state, and use the
 * event as a cue to save that figure and report it. Both end in ProgressAction, which makes the
 * quest check for completion.
 */
#include "economy/quests/Requirements.h"

#include <algorithm>

#include "economy/income/EarnedMoneyAmountCalculator.h"
#include "economy/quests/TimeChecker.h"
#include "engine/math/Math.h"
#include "playfield/speed/PlayerInputManager.h"
#include "template/events/Events.h"
#include "template/save/SaveManager.h"

using namespace engine;

namespace {

constexpr int kSecondsPerMinute = 60;

const GameSaveCurrent& Saved() {
    return SaveManager::Instance()->gameSave;
}

// `flag` names the bool member to test, so one function serves entries of different types.
template <class Entry>
int CountFlagged(const std::vector<Entry>& entries, bool Entry::*flag) {
    return static_cast<int>(std::ranges::count(entries, true, flag));
}

}  // namespace

void ListeningRequirement::Start() {
    // The order matters: old subscriptions go first, and the check comes last so that a
    // requirement already met drops the new ones at once. Checking before subscribing would leave
    // it listening.
    listening.Renew();
    Subscribe();
    CheckProgress();
}

void BallBounceRequirement::Subscribe() {
    Listen(On<ABallBounced>());
}

void BallRequirement::Subscribe() {
    Listen(On<BuyBallUpgraded>());
}

void ClickRequirement::Subscribe() {
    Listen(PlayerInputManager::Instance()->MouseDown);
}

void MergeRequirement::Subscribe() {
    Listen(On<BallsMerged>());
}

void OfflineEarningRequirement::Subscribe() {
    Listen(On<OfflineMoneyEarned>());
}

void SpecialBallRequirement::Subscribe() {
    Listen(On<SpecialBallAdded>());
}

void UpgradeRequirement::Subscribe() {
    Listen(On<Upgraded>());
}

void MoneyRequirement::Subscribe() {
    // Needs its own handler because the event carries an amount, while the common one adds 1 per
    // event.
    On<MoneyEarned>().Add({this, &MoneyRequirement::Add}, listening.Current());
}

void MoneyRequirement::Add(float amount) {
    // Each payment loses its fraction separately, so two payments of 0.9 add nothing. The total
    // stops at the int limit instead of wrapping round.
    Record(SaturatingAdd(Progress(), SaturateToInt(amount)));
}

int BallLevelRequirement::Progress() const {
    return SaveManager::Instance()->GetMaxBallLevel();
}

void BallLevelRequirement::Subscribe() {
    Listen(On<NewBallLevelAchieved>());
}

int BallPackRequirement::Progress() const {
    // One is taken off for the starting set: three achieved sets count as 2.
    return CountFlagged(Saved().ballVisualSaveData, &BallVisualSetSaveData::achieved) - 1;
}

void BallPackRequirement::Subscribe() {
    Listen(On<NewBallVisual>());
}

int PatternRequirement::Progress() const {
    // Every saved entry counts, with no flag to test, unlike the ball sets and stages.
    return static_cast<int>(Saved().patternSaveData.size());
}

void PatternRequirement::Subscribe() {
    Listen(On<NewPatternUnlocked>());
}

int StageRequirement::Progress() const {
    return CountFlagged(Saved().levelProgressData, &LevelProgressData::levelOpened);
}

void StageRequirement::Subscribe() {
    Listen(On<AfterNextLevelAchieved>());
}

int EarnedMoneyPerSecondRequirement::Progress() const {
    return SaturateToInt(EarnedMoneyAmountCalculator::Instance()->GetTotalMaxEarnedMoney());
}

// Income depends on more than one upgrade, so each of these events prompts a new measurement.
void EarnedMoneyPerSecondRequirement::Subscribe() {
    Listen(On<IncomeUpgraded>());
    Listen(On<SpeedUpgraded>());
    Listen(On<BuyBallUpgraded>());
}

int PlayTimeRequirement::Progress() const {
    return SaturateToInt(Saved().playtime / kSecondsPerMinute);
}

// Time passes without an event of its own, so the periodic check stands in for one.
void PlayTimeRequirement::Subscribe() {
    Listen(TimeChecker::Instance()->Check);
}

int BonusLevelPlayingRequirement::Progress() const {
    // Turned into whole seconds first and then divided as integers, so 150 seconds give 2 minutes.
    return SaturateToInt(SaveManager::Instance()->GetBonusLevelPlayTime()) / kSecondsPerMinute;
}

// Starts the count again from zero for the next quest of this kind. The quest calls this after
// paying and before its successor starts.
void BonusLevelPlayingRequirement::RewardClaimed() {
    SaveManager::Instance()->ResetBonusLevelPlayTime();
}

void BonusLevelPlayingRequirement::Subscribe() {
    Listen(TimeChecker::Instance()->Check);
}
