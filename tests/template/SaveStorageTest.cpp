/*
 * These tests follow the save between memory and the preferences: the first write, the reload
 * after a restart, the move from the format under "save", and the fallback when the stored text
 * cannot be read. A test plants text under a key and then calls Load, which builds the managers
 * and runs the frame in which the save is read. Stored decodes what the preferences hold, apart
 * from the record in memory, so the two can be compared. After Restart the tests fetch the manager
 * again instead of using an earlier reference.
 */
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Preferences.h"
#include "engine/system/System.h"
#include "template/SampleSaves.h"
#include "template/TemplateTest.h"
#include "template/save/Helper.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Tolva::Helpers::Helper;

namespace {

class SaveStorageTest : public TemplateTest {
protected:
    // Undoes the steps in reverse order, decrypting first and then parsing, and throws away the
    // manager's view: a change that was not written does not show here.
    static GameSaveCurrent Stored() {
        return Helper::Deserialize<GameSaveCurrent>(Helper::Decrypt(Preferences::GetString("save_current")));
    }

    static void PlaceOldSave() { Preferences::SetString("save", Helper::Encrypt(SampleSave("previous-format.xml"))); }

    // Fails whatever step a flush is at, and goes on failing until the hook is set to null again.
    static void BreakTheDisk() {
        Shared<PreferenceStore>().beforeFlushStep = [](auto) {
            throw std::system_error(std::make_error_code(std::errc::io_error));
        };
    }
};

TEST_F(SaveStorageTest, ANewGameIsStoredAtOnceAndQuittingKeepsWhatWasEarned) {
    SaveManager& save = Load();
    EXPECT_THAT(log.lines, testing::IsSupersetOf({"GAME SAVED!", "No save file found, creating a new one!"}));
    EXPECT_EQ(Stored().money, kInitialMoney);
    EXPECT_TRUE(save.IsBallVisualAchieved(0) && !save.IsBallVisualAchieved(1));
    // Nothing asks for a write here, so the 30 found after the restart must have been stored while
    // quitting.
    save.EarnMoney(5);

    Restart();
    EXPECT_EQ(Load().GetMoney(), kInitialMoney + 5);
    EXPECT_TRUE(SaveManager::Instance()->gameSave.onboarding);
}

TEST_F(SaveStorageTest, ARecordOfAnotherVersionEndsOnboarding) {
    Preferences::SetString("save_current", Helper::Encrypt(SampleSave("current.xml")));
    const GameSaveCurrent& record = Load().gameSave;
    EXPECT_FALSE(record.onboarding);
    EXPECT_EQ(record.version, System::Version());
    // The new version is only in memory so far. Reading a record does not write it back at once.
    EXPECT_EQ(Stored().version, "0.9.0");
}

// Earlier versions kept a thousand purchases, which was most of the save.
TEST_F(SaveStorageTest, ASaveWithALongPurchaseHistoryIsCutDownWhenRead) {
    std::string purchases;
    for (int bought = 0; bought < 1000; ++bought) {
        // Only the very first purchase is BuyBall, which marks the oldest end of the list.
        purchases += bought == 0 ? "<UpgradeType>BuyBall</UpgradeType>" : "<UpgradeType>SpeedUpgrade</UpgradeType>";
    }
    Preferences::SetString("save_current", Helper::Encrypt("<GameSaveCurrent><money>7</money><upgradesMade>" +
                                                           purchases + "</upgradesMade></GameSaveCurrent>"));
    const GameSaveCurrent& record = Load().gameSave;
    EXPECT_EQ(record.money, 7);
    ASSERT_EQ(record.upgradesMade.size(), SaveManager::kUpgradesRemembered);
    // The front entry survives, so the cut takes the later purchases. Dropping from the front
    // would leave SpeedUpgrade here.
    EXPECT_EQ(record.upgradesMade.front(), UpgradeType::BuyBall);
}

TEST_F(SaveStorageTest, AStoredBalanceThatIsNoNumberDoesNotFreezeTheGame) {
    // NaN plus any amount is NaN again, so such a balance could never recover by earning. It is
    // read as 0, and 0 + 3 gives 3.
    Preferences::SetString("save_current", Helper::Encrypt("<GameSaveCurrent><money>NaN</money></GameSaveCurrent>"));
    Load().EarnMoney(3);
    EXPECT_EQ(SaveManager::Instance()->GetMoney(), 3);
}

TEST_F(SaveStorageTest, TheOldFormatBecomesTheFirstStage) {
    PlaceOldSave();
    Hear<FirstTime>("first");
    SaveManager& save = Load();

    // The old key goes away once the new record is stored, so the next start does not convert it a
    // second time.
    EXPECT_FALSE(Preferences::HasKey("save"));
    EXPECT_THAT(heard, ElementsAre("first"));
    // Read back from the preferences, which shows that the converted record was written and not
    // just held in memory.
    const GameSaveCurrent stored = Stored();
    EXPECT_EQ(
        std::tuple(stored.money, stored.lastLevelID, stored.levelCounter, stored.unlockedScene, stored.rewardedIndex),
        std::tuple(250.5f, 3, 4, 1, 5));
    EXPECT_EQ(stored.levelProgressData.size(), 1);
    EXPECT_TRUE(stored.TutorialDatas.empty());
    EXPECT_EQ(save.GetMaxBallLevel(), 2);
    EXPECT_EQ(save.GetBallDatalist(0), (std::vector{2, 1}));
    EXPECT_FALSE(save.GetBallDatalist(1));
    EXPECT_EQ(save.GetUpgradeLevelByUpgradeType(UpgradeType::IncomeUpgrade, 0), 6);
    EXPECT_TRUE(save.IsSaveExists(SaveType::Settings));
}

TEST_F(SaveStorageTest, TheOldFormatIsKeptWhileNothingCanBeStored) {
    PlaceOldSave();
    // Set between Build and Frame because the save is read in that frame. Load would run both and
    // leave no room for it.
    Build().save.preventWriting = true;
    Frame();
    EXPECT_EQ(SaveManager::Instance()->GetMoney(), 250.5f);
    EXPECT_FALSE(Preferences::HasKey("save_current"));

    Restart();
    BreakTheDisk();
    EXPECT_EQ(Load().GetMoney(), 250.5f);
    // The conversion worked in memory but its write failed, so the old key is still the only
    // stored copy and must stay.
    EXPECT_TRUE(Preferences::HasKey("save"));
    EXPECT_EQ(log.Count("GAME SAVED!"), 0);
}

TEST_F(SaveStorageTest, AFailedWriteIsReportedAndTheNextOneTriesAgain) {
    SaveManager& save = Load();
    BreakTheDisk();
    save.SetMoney(70, true);
    // The one success is the write of the new game in Load, before the disk broke.
    EXPECT_EQ(log.Count("GAME SAVED!"), 1);
    EXPECT_EQ(log.Count("could not be saved"), 1);

    Shared<PreferenceStore>().beforeFlushStep = nullptr;
    EXPECT_TRUE(save.Write());
    EXPECT_EQ(log.Count("GAME SAVED!"), 2);
}

TEST_F(SaveStorageTest, ADamagedSaveIsKeptAsideAndThePreviousOneUsed) {
    Load().SetMoney(70, true);
    // The 70 was written on request, and the 80 is written by the restart. That leaves 80 as the
    // current save and 70 as the one before it.
    SaveManager::Instance()->SetMoney(80);
    Restart();
    for (const char* damage : {"junk", "more junk"}) {
        Preferences::SetString("save_current", damage);
        // It is 70 and not 80, because the damage replaced the newest save. The second pass
        // damages what the recovered game left behind, and its text goes to the next numbered key
        // instead of over the first.
        EXPECT_EQ(Load().GetMoney(), 70);
        Restart();
    }
    EXPECT_EQ(Preferences::GetString("save_damaged_1"), "junk");
    EXPECT_EQ(Preferences::GetString("save_damaged_2"), "more junk");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("previous good save"), HasSubstr("previous good save")));
}

TEST_F(SaveStorageTest, WithNothingToFallBackOnANewGameStarts) {
    // The text is encrypted properly, so it decrypts and fails only as XML, where the closing tags
    // are missing.
    const std::string cutShort = Helper::Encrypt("<GameSave><money>4");
    Preferences::SetString("save", cutShort);
    EXPECT_EQ(Load().GetMoney(), kInitialMoney);
    EXPECT_EQ(Preferences::GetString("save_damaged_1"), cutShort);

    Restart();
    Load();
    // One error after two starts: the damaged text is not read and reported again.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("a new game starts")));
}

TEST_F(SaveStorageTest, NothingIsStoredBeforeTheSaveWasRead) {
    Load().SetMoney(70);
    Restart();
    // Asks for a save after Build but before the frame that reads it. Writing now would put a
    // fresh record over the stored 70.
    Build().game.SaveGame();
    Restart();
    EXPECT_EQ(Load().GetMoney(), 70);
}

}  // namespace
