/*
 * Holds the player's state in `gameSave` and changes it in memory, raising events and sending
 * analytics along the way. Lists indexed by stage, quest or visual go through Grown, which
 * lengthens them on demand, or Existing, which only looks; lists searched by key go through FindBy
 * and FindOrAdd. The setters with a flag for it call Write, while the other changes stay in memory
 * until a later write. References into these lists last only until the list grows, which matters
 * wherever an event is raised halfway.
 */
#include "template/save/SaveManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "economy/tickets/TicketAnimationController.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "offers/ads/AdManager.h"
#include "template/AnalyticsManager.h"
#include "template/events/Events.h"
#include "template/flow/SceneController.h"

using namespace engine;

namespace {

// The entry at `index`, after the list has grown to hold it.
template <class T>
T& Grown(std::vector<T>& list, int index) {
    // A negative index throws before the cast below could turn it into a huge size.
    if (index < 0) {
        throw std::out_of_range(fmt::format("The save has no entry at position {}.", index));
    }
    if (index >= std::ssize(list)) {
        // The gap is filled with default entries: index 3 in a list of one makes it four long,
        // with positions 1 to 3 new.
        list.resize(static_cast<std::size_t>(index) + 1);
    }
    return list[index];
}

// The entry at `index`, or null; the list stays as it is.
auto* Existing(auto& list, int index) {
    // Constness follows the list, and a std::array works as well as a vector. A negative index
    // gives null here, where Grown throws.
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

// The first entry whose `field` equals `key`, or null.
auto* FindBy(auto& list, auto field, const auto& key) {
    // A key field that is an empty optional equals no plain key, so such an entry is never found
    // by name.
    const auto entry = std::find_if(list.begin(), list.end(), [&](const auto& each) { return each.*field == key; });
    return entry == list.end() ? nullptr : &*entry;
}

// The same, but `fresh` is appended when there is none.
template <class T, class Key>
T& FindOrAdd(std::vector<T>& list, Key T::*field, const T& fresh) {
    // The key is taken from `fresh` itself. When an entry is found, the other fields of `fresh`
    // are ignored.
    T* entry = FindBy(list, field, fresh.*field);
    return entry != nullptr ? *entry : list.emplace_back(fresh);
}

bool Contains(const auto& list, const auto& value) {
    return std::ranges::find(list, value) != list.end();
}

// Highest first, so that no removal moves an entry that is still to go.
void RemoveEach(auto& list, const std::vector<int>& indexes) {
    // The set also drops duplicates: for 1, 3 and 3 it removes position 3 once and then position
    // 1. Positions outside the list are skipped.
    for (const int index : std::set<int, std::greater<>>(indexes.begin(), indexes.end())) {
        if (Existing(list, index) != nullptr) {
            list.erase(list.begin() + index);
        }
    }
}

void Send(std::string_view event) {
    AnalyticsManager::Instance()->Event(event);
}

// Keeps NaN and infinity out of the save. A NaN would pass through the std::max in SetMoney as 0
// and wipe the balance, and an infinite balance could never be spent down.
bool IsAcceptableAmount(float amount) {
    if (!std::isfinite(amount)) {
        Log::Error("An amount of money that is not finite ({}) was refused.", amount);
    }
    return std::isfinite(amount);
}

}  // namespace

SaveManager::SaveManager() = default;

SaveManager::~SaveManager() = default;

// A refused amount changes nothing, raises nothing and writes nothing; a negative one is stored as
// 0. The event comes before the write, so what listeners change in the save is written too.
void SaveManager::SetMoney(float amount, bool save) {
    if (!IsAcceptableAmount(amount)) {
        return;
    }
    gameSave.money = std::max(0.0f, amount);
    Raise<MoneyChanged>();
    if (save) {
        Write();
    }
}

// Stops at zero instead of refusing: spending 50 out of 30 leaves 0.
void SaveManager::SpendMoney(float amount, bool save) {
    SetMoney(gameSave.money - amount, save);
}

void SaveManager::EarnMoney(float amount, bool save) {
    // The sum is checked, not just the amount, because two finite floats can add up to infinity.
    if (IsAcceptableAmount(gameSave.money + amount)) {
        // Listeners run while the balance is still the old one. The sum is then formed again, so
        // money that a listener added or took is not lost.
        Raise<MoneyEarned>(amount);
        SetMoney(gameSave.money + amount, save);
    }
}

void SaveManager::SetTicketCount(int count) {
    gameSave.ticketCount = count;
    Raise<TicketCountChanged>();
}

void SaveManager::IncreaseTicketCount(int count) {
    SetTicketCount(SaturatingAdd(gameSave.ticketCount, count));
}

void SaveManager::SpendTicket(int count) {
    // The animation is optional: without a controller the tickets are still taken. It starts
    // before the count changes and its event is raised.
    if (const auto animation = TicketAnimationController::Instance()) {
        animation->AnimateTicketUse();
    }
    SetTicketCount(gameSave.ticketCount - count);
}

void SaveManager::SetBallDataList(std::vector<int> levels, int stage) {
    // Stages skipped by the growth keep a `ballData` of none, which tells a board never stored
    // from one stored empty.
    Grown(gameSave.ballData, stage).ballData = std::move(levels);
}

// Returns a copy, so later changes to the save do not reach it.
std::optional<std::vector<int>> SaveManager::GetBallDatalist(int stage) const {
    const LevelBallData* entry = Existing(gameSave.ballData, stage);
    return entry != nullptr ? entry->ballData : std::nullopt;
}

bool SaveManager::SetMaxBallLevel(int level) {
    int& best = Grown(gameSave.currentBallLevels, SceneController::CurrentStage());
    // An equal level is no new best. A stage seen for the first time starts at 0, so any level
    // above that counts.
    if (best >= level) {
        return false;
    }
    best = level;
    return true;
}

// Not const, because asking about a new stage adds its entry.
int SaveManager::GetMaxBallLevel() {
    return Grown(gameSave.currentBallLevels, SceneController::CurrentStage());
}

// Lifts the stage's record to the number of balls on its stored board: 7 balls against a record of
// 5 make it 7. A missing board counts as 0. The comparison also keeps SetMaxCount from sending its
// analytics event when nothing rose.
void SaveManager::ControlMaxBallCount() {
    const std::optional<std::vector<int>> balls = GetBallDatalist(SceneController::CurrentStage());
    const int count = balls ? static_cast<int>(balls->size()) : 0;
    if (GetCurrentLevelsMaxBallCount() < count) {
        SetMaxCount(count);
    }
}

int SaveManager::GetCurrentLevelsMaxBallCount() {
    return Grown(gameSave.maxBallCount, SceneController::CurrentStage());
}

// Stores the count as given, even a lower one; ControlMaxBallCount is what makes it a maximum.
void SaveManager::SetMaxCount(int count) {
    Grown(gameSave.maxBallCount, SceneController::CurrentStage()) = count;
    Send(fmt::format("InGame:MaxBallCount:{}:{}", SceneController::CurrentStage(), count));
}

void SaveManager::CheckMaxBallCountList(int stage) {
    // Called only for the growth; the returned reference is not needed.
    Grown(gameSave.maxBallCount, stage);
}

// An upgrade without an entry is at level 1, not at the struct's default of 0. The lookup may
// lengthen the list of stages but adds no upgrade entry.
int SaveManager::GetUpgradeLevelByUpgradeType(UpgradeType type, int stage) {
    const auto* entry = FindBy(Grown(gameSave.UpgradeDatas, stage).upgrades, &UpgradeDataEntry::upgradeType, type);
    return entry != nullptr ? entry->upgradeLevel : 1;
}

int SaveManager::IncreaseUpgradeLevelByUpgradeType(UpgradeType type, int amount, int master, int stage) {
    // A new entry starts at level 1 to agree with GetUpgradeLevelByUpgradeType, so a first
    // increase by 1 returns 2.
    UpgradeDataEntry& entry = FindOrAdd(Grown(gameSave.UpgradeDatas, stage).upgrades, &UpgradeDataEntry::upgradeType,
                                        {.upgradeType = type, .upgradeLevel = 1});
    // The master level is replaced by the argument, while the upgrade level is added to.
    entry.masterLevel = master;
    entry.upgradeLevel = SaturatingAdd(entry.upgradeLevel, amount);
    return entry.upgradeLevel;
}

// Unlike the upgrade level's getter, this one leaves the list of stages as it is; a missing stage
// and a missing upgrade both give 1.
int SaveManager::GetUpgradeMasterLevel(UpgradeType type, int stage) const {
    const LevelUpgradeData* ofStage = Existing(gameSave.UpgradeDatas, stage);
    const auto* entry = ofStage != nullptr ? FindBy(ofStage->upgrades, &UpgradeDataEntry::upgradeType, type) : nullptr;
    return entry != nullptr ? entry->masterLevel : 1;
}

void SaveManager::AddUpgradeMade(UpgradeType type) {
    // The cap bounds the save and the milestones alike: once it is reached, nothing more is
    // recorded or sent.
    if (gameSave.upgradesMade.size() >= kUpgradesRemembered) {
        return;
    }
    gameSave.upgradesMade.push_back(type);
    const std::size_t count = gameSave.upgradesMade.size();
    if (count == 1) {
        SendWhileOnboarding(fmt::format("OnBoarding:1stUpgradeName:{}", EnumName(type)));
        SendWhileOnboarding("OnBoarding:1stUpgradeTime");
    } else if (count % 5 == 0) {
        // Sent at 5, 10, 15 and so on, numbers for which the ending "th" is right.
        SendWhileOnboarding(fmt::format("OnBoarding:{}thUpgradeName", count));
    }
}

// Only makes sure that the stage has an entry; the second parameter has no effect.
void SaveManager::CheckProgress(int stage, float /*needed*/) {
    Grown(gameSave.levelProgressData, stage);
}

void SaveManager::SetProgress(int stage, float progress, float needed) {
    Grown(gameSave.levelProgressData, stage).progress = progress;
    // Raised on the crossing only. With 100 needed, going from 90 to 100 raises it and going on to
    // 120 does not. Listeners already see the new progress, but GetLevelOpened is still false for
    // them.
    if (progress >= needed && !GetLevelOpened(stage)) {
        Raise<NextLevelAchieved>();
    }
    // Looked up again: a listener may have made the list grow.
    Grown(gameSave.levelProgressData, stage).levelOpened = progress >= needed;
    // Raised on each call, whether or not the threshold was reached. By now `levelOpened` is up to
    // date; progress that fell below the need has cleared it, so a later crossing raises
    // NextLevelAchieved again.
    Raise<AfterNextLevelAchieved>();
}

void SaveManager::IncreaseProgress(int stage, float amount, float needed) {
    SetProgress(stage, GetProgress(stage) + amount, needed);
}

// Gives the same value as the const overload, but leaves an entry behind for the stage.
float SaveManager::GetProgress(int stage, float needed) {
    CheckProgress(stage, needed);
    return GetProgress(stage);
}

// A stage without an entry has progress 0, which is also where IncreaseProgress starts from.
float SaveManager::GetProgress(int stage) const {
    const LevelProgressData* entry = Existing(gameSave.levelProgressData, stage);
    return entry != nullptr ? entry->progress : 0;
}

bool SaveManager::GetLevelOpened(int stage) const {
    const LevelProgressData* entry = Existing(gameSave.levelProgressData, stage);
    return entry != nullptr && entry->levelOpened;
}

void SaveManager::SetUnlockedSceneIndex(int index) {
    // The index only rises; an equal or lower one does nothing. The analytics event names the
    // stage being played, not the one unlocked.
    if (gameSave.unlockedScene < index) {
        Send(fmt::format("Stages:{}:Complete", SceneController::CurrentStage()));
        // Listeners get the new index as the argument, while `unlockedScene` still holds the old
        // one.
        Raise<NewLevelAchieved>(index);
        gameSave.unlockedScene = index;
    }
}

void SaveManager::SetSentEvent(int stage) {
    // Keeps each stage in the list once, however often this is called.
    if (!IsEventSent(stage)) {
        gameSave.eventSentLevels.push_back(stage);
    }
}

bool SaveManager::IsEventSent(int stage) const {
    return Contains(gameSave.eventSentLevels, stage);
}

void SaveManager::SaveEarnMoneyAmount(float amount, int stage) {
    // A refused amount leaves the former entry alone and does not lengthen the list.
    if (IsAcceptableAmount(amount)) {
        Grown(gameSave.minEarnedMoneyAmount, stage) = amount;
    }
}

// This and the three resets below each clear one list, so wiping a stage completely takes all four
// calls.
void SaveManager::ResetDailyStageBallData(const std::vector<int>& stages) {
    RemoveEach(gameSave.ballData, stages);
}

void SaveManager::ResetDailyStageUpgradeData(const std::vector<int>& stages) {
    RemoveEach(gameSave.UpgradeDatas, stages);
}

void SaveManager::ResetDailyProgress(const std::vector<int>& stages) {
    RemoveEach(gameSave.levelProgressData, stages);
}

void SaveManager::ResetDailyStageEarnMoney(const std::vector<int>& stages) {
    RemoveEach(gameSave.minEarnedMoneyAmount, stages);
}

void SaveManager::IncreaseRequirement(int id, int requirement, int amount) {
    SetRequirement(id, requirement, SaturatingAdd(GetRequirementProgress(id, requirement), amount));
}

void SaveManager::SetRequirement(int id, int requirement, int value) {
    // Grows two levels: first the quests up to `id`, then that quest's progress up to
    // `requirement`. Requirements not yet touched read as 0.
    Grown(Grown(gameSave.questData, id).progress, requirement) = value;
}

int SaveManager::GetRequirementProgress(int id, int requirement) {
    return Grown(Grown(gameSave.questData, id).progress, requirement);
}

int SaveManager::GetQuestTotalProgress(int id) {
    const std::vector<int>& progress = Grown(gameSave.questData, id).progress;
    // Starting from 0.0 makes the sum run in double: two requirements at 2,000,000,000 add up to
    // 4,000,000,000, which an int could not hold. The result becomes an int only at the end.
    return SaturateToInt(std::accumulate(progress.begin(), progress.end(), 0.0));
}

// Like the other quest getters, this adds blank quests up to `id` when they are missing; a blank
// one is not completed, claimed or started.
bool SaveManager::GetQuestComplete(int id) {
    return Grown(gameSave.questData, id).completed;
}

void SaveManager::SetQuestComplete(int id, bool completed) {
    Grown(gameSave.questData, id).completed = completed;
}

bool SaveManager::GetQuestClaimed(int id) {
    return Grown(gameSave.questData, id).claimed;
}

void SaveManager::SetQuestClaimed(int id, bool claimed) {
    Grown(gameSave.questData, id).claimed = claimed;
}

bool SaveManager::GetQuestStarted(int id) {
    return Grown(gameSave.questData, id).started;
}

void SaveManager::SetQuestStarted(int id, bool started) {
    Grown(gameSave.questData, id).started = started;
}

// Quests are blanked in place, not erased, because a quest's id is its position in the list. Ids
// without an entry are skipped.
void SaveManager::ResetQuests(const std::vector<int>& ids) {
    for (const int id : ids) {
        if (QuestData* quest = Existing(gameSave.questData, id)) {
            *quest = {};
        }
    }
}

void SaveManager::UnlockPattern(PatternType type) {
    // A repeated unlock stores no duplicate and sends and raises nothing.
    if (IsPatternUnlocked(type)) {
        return;
    }
    // Before the event, whose listeners count the unlocked patterns.
    gameSave.patternSaveData.push_back(type);
    Send(fmt::format("InGame:PatternUnlocks:{}", EnumName(type)));
    Raise<NewPatternUnlocked>();
}

bool SaveManager::IsPatternUnlocked(PatternType type) const {
    return Contains(gameSave.patternSaveData, type);
}

void SaveManager::SetPatternIndex(int index) {
    Grown(gameSave.levelPatternIndex, SceneController::CurrentStage()) = index;
}

// A stage without a stored index gets one of 0.
int SaveManager::GetPatternIndex() {
    return Grown(gameSave.levelPatternIndex, SceneController::CurrentStage());
}

void SaveManager::IncreasePatternChanged() {
    gameSave.patternChangedCount = SaturatingAdd(gameSave.patternChangedCount, 1);
    // Tested after the increase, so it holds for the first change only.
    if (gameSave.patternChangedCount == 1) {
        SendWhileOnboarding("OnBoarding:1stPatternReveal");
    }
}

// Raises the event on each call, even for a visual that was already achieved.
void SaveManager::AddNewBallVisual(int index) {
    Grown(gameSave.ballVisualSaveData, index).achieved = true;
    Raise<NewBallVisual>();
}

bool SaveManager::IsBallVisualAchieved(int index) const {
    const BallVisualSetSaveData* entry = Existing(gameSave.ballVisualSaveData, index);
    return entry != nullptr && entry->achieved;
}

void SaveManager::IncreaseNumberOfTheSpecialOfferUses() {
    gameSave.numberOfUsesOfTheSpecialBall = SaturatingAdd(gameSave.numberOfUsesOfTheSpecialBall, 1);
    if (gameSave.numberOfUsesOfTheSpecialBall == 1) {
        SendWhileOnboarding("OnBoarding:1stSpecialClaim");
    }
}

// The count before this merge picks the milestone: 0 gives the first, 2 the third, and from 3 on
// Existing returns null and nothing is sent.
void SaveManager::AddMergeCount() {
    constexpr std::array kMilestones{"OnBoarding:1stMergeTime", "OnBoarding:2ndMergeTime", "OnBoarding:3rdMergeTime"};
    const int merges = gameSave.mergeCount;
    gameSave.mergeCount = SaturatingAdd(merges, 1);
    if (const auto* milestone = Existing(kMilestones, merges)) {
        SendWhileOnboarding(*milestone);
    }
}

// Once onboarding is over, milestones are dropped, not kept for later; the callers' counts go on
// all the same.
void SaveManager::SendWhileOnboarding(std::string_view milestone) const {
    if (gameSave.onboarding) {
        Send(milestone);
    }
}

void SaveManager::IncreaseRewardedIndex(int count) {
    gameSave.rewardedIndex = SaturatingAdd(gameSave.rewardedIndex, count);
}

void SaveManager::IncreaseBundlePopUpIndex(int count) {
    gameSave.bundlePopUpIndex = SaturatingAdd(gameSave.bundlePopUpIndex, count);
}

void SaveManager::EnableNoAds() {
    gameSave.noads = true;
    // The flag is set even when there is no ad manager to take a banner down.
    if (const auto advertisements = AdManager::Instance()) {
        advertisements->DestroyBanner();
    }
}

void SaveManager::BundlePurchased(std::string_view bundleName) {
    // A bundle bought again keeps its single entry, so the returned reference is of no use here.
    FindOrAdd(gameSave.bundlePurchaseSaveData, &BundlePurchaseSaveData::bundleName, {std::string(bundleName)});
}

bool SaveManager::IsBundlePurchased(std::string_view bundleName) const {
    // An entry whose name is none matches no bundle.
    return FindBy(gameSave.bundlePurchaseSaveData, &BundlePurchaseSaveData::bundleName, bundleName) != nullptr;
}

void SaveManager::SetLastLevelID(int level, bool save) {
    gameSave.lastLevelID = level;
    if (save) {
        Write();
    }
}

void SaveManager::SetLevelCounter(int count, bool write) {
    gameSave.levelCounter = count;
    if (write) {
        Write();
    }
}

void SaveManager::IncreaseLevelCounter(int count, bool write) {
    SetLevelCounter(SaturatingAdd(gameSave.levelCounter, count), write);
}

// A tutorial without an entry is at step 1.
int SaveManager::GetTutorialProgressByID(TutorialID id) const {
    const TutorialDataEntry* entry = FindBy(gameSave.TutorialDatas, &TutorialDataEntry::TutorialID, id);
    return entry != nullptr ? entry->Progress : 1;
}

int SaveManager::IncreaseTutorialProgressByID(TutorialID id, int amount) {
    // The new entry starts at 1, so that a first increase by 1 returns 2, in step with what the
    // getter reports for a missing entry.
    int& progress =
        FindOrAdd(gameSave.TutorialDatas, &TutorialDataEntry::TutorialID, {.TutorialID = id, .Progress = 1}).Progress;
    progress = SaturatingAdd(progress, amount);
    return progress;
}

// Adds the entry if needed and returns true in every case, also for a tutorial that had already
// started.
bool SaveManager::StartTutorial(TutorialID id) {
    FindOrAdd(gameSave.TutorialDatas, &TutorialDataEntry::TutorialID, {id}).Started = true;
    return true;
}

// Does not require a start: `Started` stays as it was, or false in a new entry.
bool SaveManager::CompleteTutorial(TutorialID id) {
    FindOrAdd(gameSave.TutorialDatas, &TutorialDataEntry::TutorialID, {id}).Completed = true;
    return true;
}

bool SaveManager::IsTutorialStarted(TutorialID id) const {
    const TutorialDataEntry* entry = FindBy(gameSave.TutorialDatas, &TutorialDataEntry::TutorialID, id);
    return entry != nullptr && entry->Started;
}

bool SaveManager::IsTutorialCompleted(TutorialID id) const {
    const TutorialDataEntry* entry = FindBy(gameSave.TutorialDatas, &TutorialDataEntry::TutorialID, id);
    return entry != nullptr && entry->Completed;
}

// True even when the pair holds no list, a case in which GetSaveByType returns null.
bool SaveManager::IsSaveExists(SaveType type) const {
    return FindBy(gameSave.GameSaveData, &SaveValuePair::Key, type) != nullptr;
}

const std::vector<ObjectSaveData>* SaveManager::GetSaveByType(SaveType type) const {
    const SaveValuePair* pair = FindBy(gameSave.GameSaveData, &SaveValuePair::Key, type);
    return pair != nullptr && pair->Value ? &*pair->Value : nullptr;
}

void SaveManager::AddSaveType(SaveType type, std::vector<ObjectSaveData> records) {
    if (SaveValuePair* pair = FindBy(gameSave.GameSaveData, &SaveValuePair::Key, type)) {
        pair->Value = std::move(records);
    } else {
        gameSave.GameSaveData.push_back({type, std::vector<ObjectSaveData>()});
    }
}

void SaveManager::SaveValue(SaveType type, const ObjectSaveData& record) {
    // Covers both a missing type and a pair without a list. After this step both dereferences
    // below have something to point at.
    if (GetSaveByType(type) == nullptr) {
        AddSaveType(type);
    }
    std::vector<ObjectSaveData>& records = *FindBy(gameSave.GameSaveData, &SaveValuePair::Key, type)->Value;
    // A record with a new guid is appended whole; for a known one the values are replaced, so keys
    // absent from the new record disappear.
    FindOrAdd(records, &ObjectSaveData::guid, record).genericValues = record.genericValues;
}

// The pointer leads into the save's own list and holds only until that list changes, so copy the
// record to keep it.
const ObjectSaveData* SaveManager::GetValueByGUID(SaveType type, std::string_view guid) const {
    const std::vector<ObjectSaveData>* records = GetSaveByType(type);
    return records != nullptr ? FindBy(*records, &ObjectSaveData::guid, guid) : nullptr;
}

// Erases the whole pair instead of emptying its list, so IsSaveExists turns false. A type that is
// not there is ignored.
void SaveManager::ResetSave(SaveType type) {
    const auto pair = std::ranges::find(gameSave.GameSaveData, type, &SaveValuePair::Key);
    if (pair != gameSave.GameSaveData.end()) {
        gameSave.GameSaveData.erase(pair);
    }
}
