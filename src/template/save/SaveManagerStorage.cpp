// The save manager's dealings with the preference store: reading, writing, migration and recovery.
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/system/System.h"
#include "template/save/Helper.h"
#include "template/save/SaveManager.h"

using namespace engine;
using Tolva::Helpers::Helper;

namespace {

// `Read` looks under the current key first and under the old format's key only when the current
// one is absent. The previous key is read during recovery alone.
constexpr std::string_view kCurrentKey = "save_current";
constexpr std::string_view kPreviousKey = "save_previous";
constexpr std::string_view kOldFormatKey = "save";

// Returns the key that holds the text. An earlier damaged text is never replaced.
std::string KeepAside(const std::string& text) {
    // The text is also passed as the fallback, so the comparison holds for a free key as well as
    // for one that already has this very text. Damage that is met twice therefore takes one key,
    // while a different text under save_damaged_1 moves the search on to save_damaged_2.
    for (int count = 1;; ++count) {
        std::string key = fmt::format("save_damaged_{}", count);
        if (Preferences::GetString(key, text) == text) {
            Preferences::SetString(key, text);
            return key;
        }
    }
}

// The stored form can hold a balance that no sum would ever bring back to a number.
float UsableBalance(float money) {
    // NaN needs its own test, because every comparison with it is false and `clamp` would hand it
    // back. Positive infinity becomes the largest float, and -5 becomes 0.
    return std::isnan(money) ? 0 : std::clamp(money, 0.0f, std::numeric_limits<float>::max());
}

}  // namespace

void SaveManager::Read() {
    // Set before anything else, since each path below except a plain successful read ends in
    // `Write`, which refuses to store until this is true.
    hasRecord = true;
    // Text from an earlier `Read` must not be put under the previous key by a `Write` made during
    // this one.
    lastGoodText.clear();
    const std::string_view key = Preferences::HasKey(kCurrentKey) ? kCurrentKey : kOldFormatKey;
    if (!Preferences::HasKey(key)) {
        StartNewRecord();
        Write();
        Log::Info("No save file found, creating a new one!");
        return;
    }
    // Only `runtime_error` leads to recovery; any other exception passes on to the caller.
    try {
        if (key == kCurrentKey) {
            ReadStored(key);
        } else {
            FixOldSave();
            Log::Info("Old save file found, fixing save class!");
        }
    } catch (const std::runtime_error& fault) {
        RecoverFromDamage(key, fault.what());
    }
}

// The text is built before the store is touched, so a record that cannot be serialized leaves the
// stored saves as they were. With A stored first and B next, the current key holds B and the
// previous key holds A.
bool SaveManager::Write() {
    if (preventWriting || !hasRecord) {
        return false;
    }
    try {
        std::string text = Helper::Encrypt(Helper::Serialize(gameSave));
        // The way back comes from `lastGoodText` and not from the current key, whose text may be
        // the damaged one that recovery is about to replace.
        if (!lastGoodText.empty()) {
            Preferences::SetString(kPreviousKey, lastGoodText);
        }
        Preferences::SetString(kCurrentKey, text);
        lastGoodText = std::move(text);
    } catch (const std::runtime_error& fault) {
        Log::Error("The game could not be saved: {}.", fault.what());
        return false;
    }
    if (!Preferences::Flush()) {
        Log::Error("The game could not be saved; the next save will try again.");
        return false;
    }
    Log::Info("GAME SAVED!");
    return true;
}

void SaveManager::ResetSave() {
    for (const std::string_view key : {kCurrentKey, kPreviousKey, kOldFormatKey}) {
        Preferences::DeleteKey(key);
    }
    // Otherwise the next `Write` would bring the erased text back under the previous key. Copies
    // of damaged texts are not deleted.
    lastGoodText.clear();
}

// `lastGoodText` is assigned last, so a text that fails to decode never becomes the way back. It
// receives the text as stored, without the corrections made here to the record.
void SaveManager::ReadStored(std::string_view key) {
    std::string text = Preferences::GetString(key);
    gameSave = Helper::Deserialize<GameSaveCurrent>(Helper::Decrypt(text));
    gameSave.money = UsableBalance(gameSave.money);
    // The earliest entries stay: of 35 remembered upgrades the first 20 are kept.
    if (gameSave.upgradesMade.size() > kUpgradesRemembered) {
        gameSave.upgradesMade.resize(kUpgradesRemembered);
    }
    // A record written by another version of the game counts as past onboarding, whatever it held.
    if (gameSave.version != System::Version()) {
        gameSave.onboarding = false;
        gameSave.version = System::Version();
    }
    lastGoodText = std::move(text);
}

// Decoding comes first, so a damaged old text throws before the record in memory is touched.
// Fields that are not copied keep the values of a new record.
void SaveManager::FixOldSave() {
    oldSave = Helper::Deserialize<GameSave>(Helper::Decrypt(Preferences::GetString(kOldFormatKey)));
    StartNewRecord();
    gameSave.lastLevelID = oldSave->lastLevelID;
    gameSave.levelCounter = oldSave->levelCounter;
    gameSave.money = UsableBalance(oldSave->money);
    // The old format had one value where the record now has a list, so the level, the upgrades and
    // the progress each become a list of one entry.
    gameSave.currentBallLevels = {oldSave->currentBallLevel};
    gameSave.ballData = oldSave->ballData;
    gameSave.UpgradeDatas = {{.upgrades = oldSave->UpgradeDatas}};
    gameSave.GameSaveData = oldSave->GameSaveData;
    gameSave.unlockedScene = oldSave->unlockedScene;
    gameSave.rewardedIndex = oldSave->rewardedIndex;
    gameSave.levelProgressData = {LevelProgressData{}};

    // Until the new record is on disk, the old text is the only copy of the player's game.
    if (Write()) {
        Preferences::DeleteKey(kOldFormatKey);
        Preferences::Flush();
    }
}

void SaveManager::RecoverFromDamage(std::string_view key, std::string_view fault) {
    // This must precede the `Write` below, which replaces the current key. When writing is
    // prevented nothing may be copied, so the text stays where it is and the log names its own
    // key.
    const std::string kept = preventWriting ? std::string(key) : KeepAside(Preferences::GetString(key));
    std::string_view outcome = "the previous good save is used";
    try {
        ReadStored(kPreviousKey);
    } catch (const std::runtime_error&) {
        StartNewRecord();
        outcome = "a new game starts";
    }
    Log::Error("The save cannot be read: {}. Its text is kept under \"{}\", and {}.", fault, kept, outcome);
    Write();
}

void SaveManager::StartNewRecord() {
    // Clearing first keeps values of an earlier or half-migrated record from surviving into the
    // new game.
    gameSave = {};
    gameSave.InitialState(initialMoney);
}
