/*
 * Checks that stored preferences survive interrupted, failing and damaged writes. Each test works
 * in its own temporary folder and reopens it with a fresh store to see what reached the disk. A
 * folder admits one open store at a time, so the tests close one before opening the next, copy the
 * folder, or read the file directly.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/PreferenceStore.h"
#include "engine/system/TemporaryFolder.h"
#include "support/LogRecord.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Step = PreferenceStore::FlushStep;

namespace {

// In the order a flush takes them. The tests also compare steps with `<=`, so the enumerators must
// be declared in this order too.
constexpr std::array kSteps{Step::Create, Step::Write, Step::Sync, Step::KeepPrevious, Step::Replace, Step::SyncFolder};

class PreferenceStoreTest : public testing::Test {
protected:
    // The store is destroyed on return, which frees the folder for the next one.
    void Store(int money) {
        PreferenceStore store;
        store.Open(folder.Path());
        store.SetInt("money", money);
        ASSERT_TRUE(store.Flush());
    }

    // Throws if another store still has the folder open; a test that holds one must pass a copy.
    static std::optional<int> MoneyIn(const std::filesystem::path& path) {
        PreferenceStore store;
        store.Open(path);
        return store.FindInt("money");
    }

    std::string Content(const char* name) const {
        std::ifstream file(folder.Path() / name);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    LogRecord log;
    TemporaryFolder folder;
};

TEST_F(PreferenceStoreTest, OnlyFlushedValuesOutliveTheStore) {
    {
        PreferenceStore store;
        store.Open(folder.Path() / "made" / "on demand");
        store.SetString("name", "caf\u00e9 \"\n");
        store.SetInt("count", -3);
        store.SetInt("gone", 1);
        ASSERT_TRUE(store.Flush());
        // The key is already on disk from the first flush, so the second has to take it out. The
        // later "late" is set but not flushed, and must be lost.
        store.DeleteKey("gone");
        ASSERT_TRUE(store.Flush());
        store.SetInt("late", 1);
    }
    PreferenceStore store;
    store.Open(folder.Path() / "made" / "on demand");
    EXPECT_EQ(store.FindString("name"), "caf\u00e9 \"\n");
    EXPECT_EQ(store.FindInt("count"), -3);
    // A key asked for as the wrong type counts as not found.
    EXPECT_FALSE(store.FindInt("name") || store.FindString("count") || store.HasKey("gone") || store.HasKey("late"));
}

TEST_F(PreferenceStoreTest, AFlushCutAtAnyStepLeavesTheOldValuesOrTheNew) {
    // Two flushes leave 2 as the current value and 1 in the previous file, so a wrong fall back to
    // the previous file would show up as 1.
    Store(1);
    Store(2);
    PreferenceStore store;
    store.Open(folder.Path());
    std::vector<Step> steps;
    store.beforeFlushStep = [&](Step step) {
        // What the folder holds at this moment is what a killed process would leave behind.
        const TemporaryFolder remains;
        std::filesystem::copy(folder.Path(), remains.Path());
        // The hook runs before its step, so at Replace the old value 2 is still in place and only
        // SyncFolder sees 3.
        EXPECT_EQ(MoneyIn(remains.Path()), step <= Step::Replace ? 2 : 3);
        steps.push_back(step);
    };
    store.SetInt("money", 3);

    EXPECT_TRUE(store.Flush());
    EXPECT_THAT(steps, testing::ElementsAreArray(kSteps));
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_F(PreferenceStoreTest, AFlushThatFailsAtAnyStepSaysSoAndTheNextOneMendsIt) {
    for (const Step failing : kSteps) {
        // Puts the value back to 1, since the round before ended with 2 stored.
        Store(1);
        {
            PreferenceStore store;
            store.Open(folder.Path());
            store.SetInt("money", 2);
            store.beforeFlushStep = [failing](Step step) {
                if (step == failing) {
                    throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
                }
            };
            EXPECT_FALSE(store.Flush());
            // When the last step fails the new file is already in place, so it holds 2 although
            // the flush reported failure.
            EXPECT_THAT(Content("preferences.json"), HasSubstr(failing <= Step::Replace ? ": 1" : ": 2"));
            store.beforeFlushStep = nullptr;
            // Nothing is set again: the store must still hold the unsaved change after a failed
            // flush.
            EXPECT_TRUE(store.Flush());
        }
        EXPECT_EQ(MoneyIn(folder.Path()), 2);
    }
    EXPECT_EQ(log.errors.size(), kSteps.size());
}

TEST_F(PreferenceStoreTest, AFullDiskLeavesTheStoredFileAlone) {
    Store(1);
    // Writing to /dev/full fails with "no space left", so the new file breaks off before it can
    // replace the stored one.
    std::filesystem::create_symlink("/dev/full", folder.Path() / "preferences.json.new");
    PreferenceStore store;
    store.Open(folder.Path());
    store.SetInt("money", 2);

    EXPECT_FALSE(store.Flush());
    EXPECT_THAT(Content("preferences.json"), HasSubstr(": 1"));
}

TEST_F(PreferenceStoreTest, EveryDamagedFileIsSetAsideAndThePreviousOneUsed) {
    Store(1);
    Store(2);
    // In turn a cut-off object, an empty file, an array where an object is expected, and nesting
    // deep enough to exhaust the stack of a parser that recurses without a limit.
    const std::array<std::string, 4> damages{"{\"money\": 9", "", "[9]", "{\"money\": " + std::string(100'000, '[')};
    for (const std::string& damage : damages) {
        std::ofstream(folder.Path() / "preferences.json") << damage;
        EXPECT_EQ(MoneyIn(folder.Path()), 1);
        EXPECT_EQ(MoneyIn(folder.Path()), 1) << "even if the run that found the damage stored nothing";
        // Restores an intact current file for the next round, while the previous file must go on
        // holding 1.
        Store(2);
    }
    EXPECT_EQ(Content("preferences.json.damaged-1"), damages[0]);
    EXPECT_EQ(Content("preferences.json.damaged-3"), damages[2]);
    // One error for each damage, although the folder was opened twice: the second opening finds
    // the bad file already set aside.
    EXPECT_EQ(log.errors.size(), damages.size());
}

TEST_F(PreferenceStoreTest, ABusyOrUnusableFolderIsRefused) {
    PreferenceStore first;
    first.Open(folder.Path());
    EXPECT_THAT([&] { MoneyIn(folder.Path()); }, ThrowsMessage<std::runtime_error>(HasSubstr("Another game")));
    // /dev/null is not a folder, so nothing can be created beneath it.
    EXPECT_THAT([] { MoneyIn("/dev/null/data"); }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot be used")));
}

}  // namespace
