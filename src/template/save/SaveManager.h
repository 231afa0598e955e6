// Owns the save record and gives the rest of the game a typed way into it.
// The record is valid from `GameLoadStarted` on. A change stays in memory until the next `Write`.
// An operation without a stage argument works on the stage of the current scene.
// The counts that play raises stop at the largest int, since the stored file may already hold any value.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "template/Singleton.h"
#include "template/save/GameSave.h"
#include "template/save/GameSaveCurrent.h"

class SaveManager : public Tolva::Singleton<SaveManager> {
public:
    GameSaveCurrent gameSave;
    // What was migrated, if anything was.
    std::optional<GameSave> oldSave;
    bool preventWriting = false;
    float initialMoney = 0;

    SaveManager();
    ~SaveManager() override;

    // Always ends with a record to play on: the stored one, a migrated one, the previous good one or a new one.
    void Read();
    // Whether the record is now on disk. Stores nothing before the first `Read`, which would wipe the player's game.
    bool Write();
    // Forgets what is stored and leaves the record in memory alone.
    void ResetSave();

    // The balance never goes below 0, and an amount that is not finite is refused.
    float GetMoney() const { return gameSave.money; }
    void SetMoney(float amount, bool save = false);
    void SpendMoney(float amount, bool save = false);
    void EarnMoney(float amount, bool save = false);

    // The count has no lower bound: check it before spending.
    int GetTicketCount() const { return gameSave.ticketCount; }
    void SetTicketCount(int count);
    void IncreaseTicketCount(int count);
    void SpendTicket(int count = 1);

    void SetBallDataList(std::vector<int> levels, int stage);
    // None when the stage has never stored its board.
    std::optional<std::vector<int>> GetBallDatalist(int stage) const;
    // Whether the level is a new best.
    bool SetMaxBallLevel(int level);
    int GetMaxBallLevel();
    // Raises the stage's greatest ball count to that of its stored board.
    void ControlMaxBallCount();
    int GetCurrentLevelsMaxBallCount();
    void SetMaxCount(int count);
    void CheckMaxBallCountList(int stage);

    // An upgrade that was never bought is at level 1.
    int GetUpgradeLevelByUpgradeType(UpgradeType type, int stage);
    // Returns the new level.
    int IncreaseUpgradeLevelByUpgradeType(UpgradeType type, int amount, int master, int stage);
    int GetUpgradeMasterLevel(UpgradeType type, int stage) const;
    // Only the first purchases tell anything to onboarding, so only those are kept; older saves that held more are cut
    // down when read.
    static constexpr std::size_t kUpgradesRemembered = 20;
    void AddUpgradeMade(UpgradeType type);

    // Gives the stage its entry.
    void CheckProgress(int stage, float needed);
    void SetProgress(int stage, float progress, float needed);
    void IncreaseProgress(int stage, float amount, float needed);
    // Gives the stage its entry, unlike the two reads below.
    float GetProgress(int stage, float needed);
    float GetProgress(int stage) const;
    bool GetLevelOpened(int stage) const;
    // Only ever upward.
    void SetUnlockedSceneIndex(int index);
    int GetUnlockedSceneIndex() const { return gameSave.unlockedScene; }
    void SetSentEvent(int stage);
    bool IsEventSent(int stage) const;
    void SaveEarnMoneyAmount(float amount, int stage);

    // These remove the entries of the given stages, which must be the last ones: later entries would move down.
    void ResetDailyStageBallData(const std::vector<int>& stages);
    void ResetDailyStageUpgradeData(const std::vector<int>& stages);
    void ResetDailyProgress(const std::vector<int>& stages);
    void ResetDailyStageEarnMoney(const std::vector<int>& stages);

    void IncreaseRequirement(int id, int requirement, int amount);
    void SetRequirement(int id, int requirement, int value);
    int GetRequirementProgress(int id, int requirement);
    int GetQuestTotalProgress(int id);
    bool GetQuestComplete(int id);
    void SetQuestComplete(int id, bool completed);
    bool GetQuestClaimed(int id);
    void SetQuestClaimed(int id, bool claimed);
    bool GetQuestStarted(int id);
    void SetQuestStarted(int id, bool started);
    void ResetQuests(const std::vector<int>& ids);

    void UnlockPattern(PatternType type);
    bool IsPatternUnlocked(PatternType type) const;
    void SetPatternIndex(int index);
    int GetPatternIndex();
    void IncreasePatternChanged();
    int GetPatternChangedCount() const { return gameSave.patternChangedCount; }

    void AddNewBallVisual(int index);
    bool IsBallVisualAchieved(int index) const;

    void IncreaseNumberOfTheSpecialOfferUses();
    int GetNumberOfUsesOfTheSpecialBall() const { return gameSave.numberOfUsesOfTheSpecialBall; }
    void AddMergeCount();

    int GetRewardedIndex() const { return gameSave.rewardedIndex; }
    void SetRewardedIndex(int index) { gameSave.rewardedIndex = index; }
    void IncreaseRewardedIndex(int count = 1);
    int GetBundlePopUpIndex() const { return gameSave.bundlePopUpIndex; }
    void SetBundlePopUpIndex(int index) { gameSave.bundlePopUpIndex = index; }
    void IncreaseBundlePopUpIndex(int count = 1);
    void EnableNoAds();
    void DisableNoAds() { gameSave.noads = false; }
    void BundlePurchased(std::string_view bundleName);
    bool IsBundlePurchased(std::string_view bundleName) const;

    engine::DateTime GetLastLogin() const { return gameSave.lastLogin; }
    void SetLastLogin(engine::DateTime time) { gameSave.lastLogin = time; }
    float GetBonusLevelPlayTime() const { return gameSave.bonusLevelPlayTime; }
    void IncreaseBonusLevelPlayTime(float seconds) { gameSave.bonusLevelPlayTime += seconds; }
    void ResetBonusLevelPlayTime() { gameSave.bonusLevelPlayTime = 0; }

    int GetLastLevelID() const { return gameSave.lastLevelID; }
    void SetLastLevelID(int level, bool save = false);
    int GetLevelCounter() const { return gameSave.levelCounter; }
    void SetLevelCounter(int count, bool write = false);
    void IncreaseLevelCounter(int count, bool write = false);

    // A step that has no entry yet is at progress 1.
    int GetTutorialProgressByID(TutorialID id) const;
    int IncreaseTutorialProgressByID(TutorialID id, int amount);
    bool StartTutorial(TutorialID id);
    bool CompleteTutorial(TutorialID id);
    bool IsTutorialStarted(TutorialID id) const;
    bool IsTutorialCompleted(TutorialID id) const;

    // The per-object records. A pointer is null when there is nothing, and holds until the records next change.
    bool IsSaveExists(SaveType type) const;
    const std::vector<ObjectSaveData>* GetSaveByType(SaveType type) const;
    // Replaces the list of a type that has one; any other type starts with an empty list.
    void AddSaveType(SaveType type, std::vector<ObjectSaveData> records = {});
    // In place of the record with the same identifier, if there is one.
    void SaveValue(SaveType type, const ObjectSaveData& record);
    const ObjectSaveData* GetValueByGUID(SaveType type, std::string_view guid) const;
    void ResetSave(SaveType type);

private:
    // These throw when the stored text cannot be read.
    void ReadStored(std::string_view key);
    void FixOldSave();

    void RecoverFromDamage(std::string_view key, std::string_view fault);
    void StartNewRecord();
    void SendWhileOnboarding(std::string_view milestone) const;

    bool hasRecord = false;
    // The stored text that was last read or written without fault; the next write keeps it as the way back.
    std::string lastGoodText;
};
