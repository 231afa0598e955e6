/*
 * These tests drive one loaded save manager through its calls and check three results: the record
 * in `gameSave`, the events raised and the analytics lines in the log. The fixture loads the
 * manager while its own members are initialised, so a test body starts with the save already read.
 * Listeners tied to `ear` either capture the state at the moment of an event or note its name in
 * `heard`. Several tests also write to `gameSave` directly, to reach a state that calls would take
 * long to produce.
 */
#include "template/TemplateTest.h"
#include "template/upgrades/Upgrade.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class SaveManagerTest : public TemplateTest {
protected:
    // Above zero on purpose of the gap tests: lower stages exist as indices but have no entry of
    // their own.
    static constexpr int kStage = 2;

    // The analytics events with that beginning, without their play time.
    std::vector<std::string> Sent(std::string_view beginning) const {
        // The text between the beginning and the last colon is kept, so "Stages:2:Started:12"
        // gives "2:Started" for "Stages:". If the only colon left is the one that ends the
        // beginning, the length wraps round to npos and the whole rest of the line is kept.
        std::vector<std::string> events;
        for (const std::string& line : log.lines) {
            if (line.starts_with(beginning)) {
                events.push_back(line.substr(beginning.size(), line.rfind(':') - beginning.size()));
            }
        }
        return events;
    }

    // Initialised after the base class, so `ear`, `heard` and the log exist before Load builds the
    // managers and runs a frame.
    SaveManager& save = Load(kStage);
};

TEST_F(SaveManagerTest, MoneyIsAnnouncedBeforeItArrivesAndNeverGoesBelowZero) {
    std::vector<float> seen;
    // Notes the balance together with the amount, which shows whether the event comes before or
    // after the money is added.
    On<MoneyEarned>().AddListener({ear, [&](float amount) { seen.insert(seen.end(), {amount, save.GetMoney()}); }});
    On<MoneyChanged>().AddListener({ear, [&] { seen.push_back(save.GetMoney()); }});
    save.EarnMoney(5);
    save.SpendMoney(1000);
    // MoneyEarned gives 5 and the old balance of 25. MoneyChanged then gives 30, and after
    // spending 1000 it gives 0, not -970.
    EXPECT_THAT(seen, ElementsAre(5, kInitialMoney, kInitialMoney + 5, 0));
}

TEST_F(SaveManagerTest, MoneyThatIsNotFiniteIsRefused) {
    Hear<MoneyEarned>("earned");
    Hear<MoneyChanged>("changed");
    for (const float amount : {NAN, INFINITY, -INFINITY}) {
        save.SetMoney(amount);
        save.EarnMoney(amount);
        save.SpendMoney(amount);
    }
    EXPECT_EQ(save.GetMoney(), kInitialMoney);
    // Three amounts through three calls make nine refusals, each with its own error and none with
    // an event.
    EXPECT_EQ(log.errors.size(), 9);
    EXPECT_TRUE(heard.empty());
}

TEST_F(SaveManagerTest, AStageWithoutAnEntryReadsAsFresh) {
    EXPECT_EQ(save.GetProgress(7), 0);
    EXPECT_FALSE(save.GetLevelOpened(7));
    EXPECT_EQ(save.GetUpgradeMasterLevel(UpgradeType::BuyBall, 7), 1);
    // Reading must not create entries, or merely asking about a stage would make the save grow.
    EXPECT_TRUE(save.gameSave.levelProgressData.empty() && save.gameSave.UpgradeDatas.empty());

    // An empty list that was stored differs from no list at all: stage 2 now has one, while stage
    // 1, which lies below it, still reads as absent.
    save.SetBallDataList({}, kStage);
    EXPECT_FALSE(save.GetBallDatalist(kStage - 1));
    EXPECT_TRUE(save.GetBallDatalist(kStage));
    EXPECT_THROW(save.SetBallDataList({}, -1), std::out_of_range);
}

TEST_F(SaveManagerTest, ClearingBonusStagesRemovesExactlyThoseNamed) {
    for (int stage = 0; stage < 5; ++stage) {
        // Each stage stores its own index as the amount, so the values left over tell which stages
        // survived.
        save.SaveEarnMoneyAmount(static_cast<float>(stage), stage);
    }
    // The list is unsorted, names stage 2 twice and includes a stage 9 that has no entry. Erasing
    // one by one in this order would shift later entries and remove the wrong ones.
    save.ResetDailyStageEarnMoney({3, 4, 9, 2, 2});
    EXPECT_THAT(save.gameSave.minEarnedMoneyAmount, ElementsAre(0, 1));

    save.IncreaseRequirement(0, 1, 4);
    save.IncreaseRequirement(1, 0, 2);
    save.IncreaseRequirement(1, 2, 3);
    save.ResetQuests({0, 9});
    EXPECT_EQ(save.GetQuestTotalProgress(0), 0);
    // Quest 1 keeps 2 + 3 = 5 over its requirements 0 and 2, and the skipped requirement 1 adds
    // nothing. Resetting the unknown quest 9 has no effect.
    EXPECT_EQ(save.GetQuestTotalProgress(1), 5);
}

TEST_F(SaveManagerTest, ReachingTheTargetIsAnnouncedOnce) {
    Hear<NextLevelAchieved>("reached");
    Hear<AfterNextLevelAchieved>("stored");
    // Checks the progress again from inside the event. The stage has to count as reached before
    // listeners run, otherwise this call would raise the event again and recurse.
    On<NextLevelAchieved>().AddListener({ear, [this] { save.CheckProgress(500, 1); }});
    for (int purchase = 0; purchase < 3; ++purchase) {
        save.IncreaseProgress(kStage, 5, 10);
    }
    // At 5 a purchase towards 10, the second purchase reaches the target, so "reached" stands
    // before the second "stored". The third one goes past the target and is only stored.
    EXPECT_THAT(heard, ElementsAre("stored", "reached", "stored", "stored"));
    EXPECT_TRUE(save.GetLevelOpened(kStage));
}

TEST_F(SaveManagerTest, RecordsAndUnlocksAreReportedOnlyWhenTheyAreNew) {
    std::vector<std::size_t> patternsCounted;
    On<NewPatternUnlocked>().AddListener(
        {ear, [&] { patternsCounted.push_back(save.gameSave.patternSaveData.size()); }});
    save.SetBallDataList({0, 0, 1}, kStage);
    // The second round repeats the same calls, so whatever it adds to the log or the save shows up
    // as a duplicate below. `first` is also the result expected of SetMaxBallLevel.
    for (const bool first : {true, false}) {
        save.UnlockPattern(PatternType::Shape2_4);
        save.ControlMaxBallCount();
        save.SetUnlockedSceneIndex(3);
        save.BundlePurchased("StarterPack");
        EXPECT_EQ(save.SetMaxBallLevel(1), first);
    }
    // The size is already 1 inside the listener: the pattern is stored before its event is raised,
    // and the second unlock raises none.
    EXPECT_THAT(patternsCounted, ElementsAre(1));
    EXPECT_THAT(Sent("InGame:"), ElementsAre("PatternUnlocks:Shape2_4", "MaxBallCount:2:3"));
    EXPECT_THAT(Sent("Stages:"), ElementsAre("2:Started", "2:Complete"));
    EXPECT_EQ(save.gameSave.bundlePurchaseSaveData.size(), 1);
}

TEST_F(SaveManagerTest, MilestonesAreReportedOnlyWhileOnboarding) {
    // Thirty rounds go well past the last milestone, the twentieth upgrade, so a report made too
    // often would appear as well.
    for (int count = 0; count < 30; ++count) {
        save.AddUpgradeMade(UpgradeType::BuyBall);
        save.AddMergeCount();
        save.IncreasePatternChanged();
    }
    // With onboarding over, the use below is still counted but leaves no event in the list.
    save.gameSave.onboarding = false;
    save.IncreaseNumberOfTheSpecialOfferUses();

    EXPECT_THAT(Sent("OnBoarding:"), ElementsAre("1stUpgradeName:BuyBall", "1stUpgradeTime", "1stMergeTime",
                                                 "1stPatternReveal", "2ndMergeTime", "3rdMergeTime", "5thUpgradeName",
                                                 "10thUpgradeName", "15thUpgradeName", "20thUpgradeName"));
    EXPECT_EQ(save.GetNumberOfUsesOfTheSpecialBall(), 1);
}

// The save can be edited by hand, so a stored count may already be at the top of its range.
TEST_F(SaveManagerTest, CountsNearTheTopOfTheirRangeStopThereInsteadOfWrapping) {
    constexpr int kTop = std::numeric_limits<int>::max();
    GameSaveCurrent& stored = save.gameSave;
    // Only 47 below the top, so the 100 added later has to be cut short rather than refused or
    // added in full.
    stored.ticketCount = 2147483600;
    // Adding to an int that is already at its top is undefined behaviour in C++, so the limit has
    // to be applied before the addition, not after it.
    for (int* count : {&stored.patternChangedCount, &stored.numberOfUsesOfTheSpecialBall, &stored.mergeCount,
                       &stored.rewardedIndex, &stored.bundlePopUpIndex, &stored.levelCounter}) {
        *count = kTop;
    }
    // These three counts sit in records found by key, so they are brought to the top by calls
    // instead of through a pointer.
    save.IncreaseUpgradeLevelByUpgradeType(UpgradeType::BuyBall, kTop, 1, kStage);
    save.IncreaseTutorialProgressByID(TutorialID::AttachHookTutorial, kTop);
    save.IncreaseRequirement(0, 0, kTop);

    save.IncreaseTicketCount(100);
    save.IncreasePatternChanged();
    save.IncreaseNumberOfTheSpecialOfferUses();
    save.AddMergeCount();
    save.IncreaseRewardedIndex();
    save.IncreaseBundlePopUpIndex();
    save.IncreaseLevelCounter(1);
    save.IncreaseRequirement(0, 0, 1);
    // A braced list is evaluated from left to right. The upgrade and tutorial calls in it try one
    // more step and return the count they end with.
    EXPECT_THAT((std::vector{stored.ticketCount, stored.patternChangedCount, stored.numberOfUsesOfTheSpecialBall,
                             stored.mergeCount, stored.rewardedIndex, stored.bundlePopUpIndex, stored.levelCounter,
                             save.IncreaseUpgradeLevelByUpgradeType(UpgradeType::BuyBall, 1, 1, kStage),
                             save.IncreaseTutorialProgressByID(TutorialID::AttachHookTutorial, 1),
                             save.GetRequirementProgress(0, 0)}),
                testing::Each(kTop));
}

TEST_F(SaveManagerTest, EndlessBuyingDoesNotGrowTheSaveForEver) {
    for (int bought = 0; bought < 3000; ++bought) {
        save.AddUpgradeMade(UpgradeType::MergeBalls);
    }
    EXPECT_EQ(save.gameSave.upgradesMade.size(), SaveManager::kUpgradesRemembered);
}

TEST_F(SaveManagerTest, AnObjectRecordReplacesOnlyItsOwnEarlierSelf) {
    // Starts with a Boost entry that has nothing but its key, so the first SaveValue meets an
    // entry without records.
    save.gameSave.GameSaveData = {{.Key = SaveType::Boost}};
    save.SaveValue(SaveType::Boost, {"speed", {{"time", 1}}});
    save.SaveValue(SaveType::Boost, {"income", {{"time", 2}}});
    save.SaveValue(SaveType::Boost, {"speed", {{"time", 3}}});

    // Three saves leave two records: the second "speed" takes the place of the first, and "income"
    // stays untouched.
    EXPECT_EQ(save.GetSaveByType(SaveType::Boost)->size(), 2);
    EXPECT_EQ(save.GetValueByGUID(SaveType::Boost, "speed")->Get<int>("time"), 3);
    EXPECT_EQ(save.GetValueByGUID(SaveType::Boost, "income")->Get<int>("time"), 2);
    EXPECT_EQ(save.GetValueByGUID(SaveType::Rewarded, "speed"), nullptr);
}

TEST_F(SaveManagerTest, AnUpgradeFollowsItsTableAndThenGrowsAtAFlatCost) {
    Upgrade upgrade;
    // Each row holds a cost, a value and a master level. A purchase pays the cost of the row it
    // moves to, so the first buy costs 10 and the 1 in the first row is not charged.
    upgrade.upgradeData = {{1, 2, 1}, {10, 3, 2}, {20, 5, 3}};
    upgrade.valueChangeMultiplierEachUpgrade = 1.5f;
    upgrade.maxLevel = 5;
    // The purchases cost 10 + 20 + 0 + 20 = 50, so the loop below ends at the maximum level and
    // not for lack of money.
    save.SetMoney(100);

    using Row = std::tuple<float, int, int, int, float>;
    std::vector<Row> rows;
    while (upgrade.IsUpgradable()) {
        // The third purchase is free: its row shows the balance staying at 70 while the value
        // still rises.
        upgrade.Apply(1, rows.size() == 2);
        rows.emplace_back(upgrade.GetCurrentValue(), upgrade.GetPreviousCost(), upgrade.CalculateUpgradeCost(),
                          upgrade.GetCurrentMasterLevel(), save.GetMoney());
    }
    // Beyond the table the value is multiplied by 1.5 each time, 5 to 7.5 to 11.25, while the cost
    // and the master level stay at those of the last row.
    EXPECT_THAT(rows, ElementsAre(Row(3, 10, 20, 2, 90), Row(5, 20, 20, 3, 70), Row(7.5f, 20, 20, 3, 70),
                                  Row(11.25f, 20, 20, 3, 50)));
    EXPECT_EQ(upgrade.CalculateUpgradeCost(kStage + 1), 10) << "each stage has its own level";

    // The maximum level no longer stops the upgrade, so the balance alone decides: 20 is just
    // enough and 19.5 is not.
    upgrade.levelNecessary = false;
    save.SetMoney(20);
    EXPECT_TRUE(upgrade.IsUpgradable());
    save.SetMoney(19.5f);
    EXPECT_FALSE(upgrade.IsUpgradable());
}

}  // namespace
