/*
 * Checks quests from the single requirement up to whole chains and the data file that defines
 * them. Most tests begin a quest of their own, raise the event or change the save that should
 * advance it, and compare progress, completion and payment. The chain tests use the quests that
 * the manager holds in its slots and claim them through the panel, across scenes and restarts.
 * Balls stand still from the start, so progress and money come from the deeds of the test.
 */
#include <climits>
#include <set>
#include <typeindex>

#include "economy/StageTest.h"
#include "economy/income/EarnedMoneyAmountCalculator.h"
#include "economy/quests/QuestManager.h"
#include "economy/quests/QuestPanelNotificationManager.h"
#include "economy/quests/QuestUIManager.h"
#include "economy/quests/Requirements.h"
#include "economy/quests/Rewards.h"
#include "economy/quests/TimeChecker.h"
#include "engine/core/Assets.h"
#include "engine/core/DataNode.h"
#include "engine/core/Scenes.h"
#include "scenes/quests/QuestContent.h"
#include "template/GameManager.h"
#include "template/events/Events.h"

using namespace engine;
using testing::HasSubstr;

namespace {

// Makes a requirement of the given kind and returns it as the base type, so that different kinds
// fit into one list.
template <class Kind>
std::shared_ptr<Requirement> Need(int target) {
    auto requirement = std::make_shared<Kind>();
    requirement->neededProgress = target;
    return requirement;
}

class Quests : public StageTest {
protected:
    void SetUp() override { FreezeWith(0); }

    // A quest in no slot, which pays 100.
    Quest& Begin(std::vector<std::shared_ptr<Requirement>> needs) {
        // The quests are held by pointer, so a reference returned earlier stays valid when the
        // vector grows.
        Quest& quest = *own.emplace_back(std::make_unique<Quest>());
        // Ids run from 201 upwards, one for each quest begun in the test.
        quest.id = 200 + static_cast<int>(own.size());
        quest.requirements = std::move(needs);
        quest.reward = std::make_shared<MoneyReward>();
        quest.StartQuest();
        return quest;
    }

    Quest& InSlot(int slot) { return *Find<QuestManager>().GetQuest(slot); }
    // Reads a quest from the shared content whether or not a slot holds it, so it can also name a
    // successor.
    static Quest& InChain(int chain, int step) { return *Shared<QuestContent>().chains[chain].entries[step].quest; }

    void GoTo(const char* scene) {
        // Time was stopped in SetUp and has to run again for the next scene. The save comes before
        // the load, so that progress is stored before the old scene goes.
        Time::SetScale(1);
        Find<GameManager>().SaveGame();
        Scenes::Load(scene);
        Game().Step(3);
    }

    bool BadgeIsLit() {
        const auto badges = FindAll<QuestPanelNotificationManager>();
        return std::ranges::any_of(badges, [](const auto& badge) { return badge->notificationIcon->IsActiveSelf(); });
    }

    std::vector<std::unique_ptr<Quest>> own;
};

TEST_F(Quests, EachKindOfRequirementIsMetByItsOwnDeed) {
    // Time stands still in these tests, so the checker is called by hand where a requirement
    // depends on time played.
    const auto passPhysicsStep = [this] { Find<TimeChecker>().Check(); };
    // Used as income + 1 below, a target just above the present rate, so the quest cannot be
    // complete before the upgrades are bought.
    const int income = SaturateToInt(Find<EarnedMoneyAmountCalculator>().GetTotalMaxEarnedMoney());
    struct Case {
        std::shared_ptr<Requirement> need;
        std::function<void()> deed;
    };
    const Case cases[] = {
        {Need<BallBounceRequirement>(1), [] { Raise<ABallBounced>(); }},
        {Need<ClickRequirement>(1), [&] { Play("tap PlayArea"); }},
        {Need<MergeRequirement>(1), [] { Raise<BallsMerged>(); }},
        {Need<OfflineEarningRequirement>(1), [] { Raise<OfflineMoneyEarned>(); }},
        {Need<MoneyRequirement>(900), [&] { Save().EarnMoney(900); }},
        {Need<EarnedMoneyPerSecondRequirement>(income + 1),
         [&] { Play("tap BallCard\ntap IncomeCard\ntap BallCard"); }},
        {Need<UpgradeRequirement>(1), [&] { Play("tap SpeedCard"); }},
        {Need<BallRequirement>(1), [&] { Play("tap BallCard"); }},
        {Need<BallPackRequirement>(1), [&] { Save().AddNewBallVisual(3); }},
        {Need<PatternRequirement>(static_cast<int>(Save().gameSave.patternSaveData.size()) + 2),
         [&] {
             // The target is the number of patterns already saved plus two, so both unlocks are
             // needed.
             Save().UnlockPattern(PatternType::Shape5_1);
             Save().UnlockPattern(PatternType::Shape4_1);
         }},
        {Need<PlayTimeRequirement>(2),
         [&] {
             // The save counts seconds and the target minutes: 120 seconds meet a target of 2.
             Save().gameSave.playtime = 120;
             passPhysicsStep();
         }},
        {Need<BonusLevelPlayingRequirement>(5),
         [&] {
             // Seconds again, 300 for a target of 5 minutes.
             Save().IncreaseBonusLevelPlayTime(300);
             passPhysicsStep();
         }},
        {Need<SpecialBallRequirement>(1), [] { Raise<SpecialBallAdded>(); }},
        {Need<BallLevelRequirement>(2),
         [&] {
             // The save is raised before the event, so a listener that reads the save finds the
             // new level.
             Save().SetMaxBallLevel(2);
             Raise<NewBallLevelAchieved>(2);
         }},
        {Need<StageRequirement>(1), [&] { Save().SetProgress(0, 5, 5); }},
    };
    // The cases share one game and one save and run in order. The balance starts at zero, and the
    // 900 earned in the fifth case comes before the taps on the upgrade cards.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.need->Describe());
        const Quest& quest = Begin({each.need});
        EXPECT_FALSE(quest.IsComplete());
        each.deed();
        EXPECT_TRUE(quest.IsComplete());
    }
}

TEST_F(Quests, AQuestIsCompleteWithItsLastRequirementAndNothingCountsTwiceOrPastItsTarget) {
    Quest& quest = Begin({Need<BallBounceRequirement>(5), Need<OfflineEarningRequirement>(2)});
    for (int bounce = 1; bounce <= 8; ++bounce) {
        // Starting a quest again must not make it listen twice, or the second bounce would already
        // count more than once. Of the eight bounces, only the five needed may count.
        quest.StartQuest();
        Raise<ABallBounced>();
        EXPECT_EQ(quest.GetTotalProgress(), std::min(bounce, 5));
    }
    Raise<OfflineMoneyEarned>();
    EXPECT_FALSE(quest.IsComplete());
    Raise<OfflineMoneyEarned>();
    EXPECT_TRUE(quest.IsComplete());
}

TEST_F(Quests, EarnedMoneyLosesItsFractionsAndNeverWrapsAround) {
    const Quest& quest = Begin({Need<MoneyRequirement>(INT_MAX)});
    // Each payment is cut to whole money by itself: 0 + 0 + 2 = 2, although the sum is 4.1.
    for (const float amount : {0.6f, 0.6f, 2.9f}) {
        Save().EarnMoney(amount);
    }
    EXPECT_EQ(quest.GetTotalProgress(), 2);
    // Far beyond the range of an int and added to a progress of 2, so the count has to stop at its
    // target, INT_MAX, instead of wrapping around.
    Save().EarnMoney(1e12f);
    EXPECT_TRUE(quest.IsComplete());
}

TEST_F(Quests, ARewardIsPaidOnlyWhenCompleteAndOnlyOnce) {
    Find<QuestUIManager>().ClaimReward();
    EXPECT_FALSE(InChain(0, 0).Claimed());

    Quest& quest = Begin({Need<OfflineEarningRequirement>(1)});
    // Claiming too early pays nothing and must not use up the reward, which is paid after
    // completion below.
    quest.ClaimReward();
    EXPECT_EQ(Money(), 0);
    Raise<OfflineMoneyEarned>();
    quest.ClaimReward();
    quest.ClaimReward();
    EXPECT_EQ(Money(), 100);
}

TEST_F(Quests, BonusPlayCountsFromZeroAgainAfterItsClaim) {
    // One second over the 5 minutes needed, so the quest is complete as soon as it begins and can
    // be claimed in the same statement.
    Save().IncreaseBonusLevelPlayTime(301);
    Begin({Need<BonusLevelPlayingRequirement>(5)}).ClaimReward();
    EXPECT_EQ(Money(), 100);
    // A new quest of the same kind starts at 0, so the claim has used up the time played,
    // including the odd second.
    EXPECT_EQ(Begin({Need<BonusLevelPlayingRequirement>(5)}).PassedProgress(), 0);
}

TEST_F(Quests, AChainIsClaimedAcrossStagesAndRestarts) {
    const auto tap = [this](int times) {
        while (times-- > 0) {
            Play("tap PlayArea");
        }
    };
    const int taps = InSlot(0).TotalProgress();
    tap(4);
    GoTo("Stage2");
    tap(3);
    GoTo("Stage1");
    Game().Restart();
    // The taps add up to the target: 4 + 3 + (taps - 8) leaves exactly one missing, so the badge
    // stays dark until the last tap.
    tap(taps - 8);
    EXPECT_FALSE(BadgeIsLit());
    tap(1);
    EXPECT_TRUE(BadgeIsLit());

    // Loaded as complete, it has never been started in this run.
    Game().Restart();
    EXPECT_TRUE(BadgeIsLit());
    FreezeWith(0);
    Play("tap QuestsButton\ntap QuestClaim1\nexpect " + InChain(0, 1).information);
    EXPECT_GT(Money(), 0);
    EXPECT_FALSE(BadgeIsLit());
    for (int bounce = 1; bounce <= InSlot(0).TotalProgress(); ++bounce) {
        Raise<ABallBounced>();
        // The panel text is examined only at the seventh bounce, since the first operand is true
        // for the others. It must show progress while the panel is open.
        ASSERT_TRUE(bounce != 7 || Game().Shows("7/"));
    }
    Play("tap QuestClaim1");

    // The third quest asks for time played, which the next scene's clock has to tell.
    Game().Restart();
    // Compares addresses, so the slot has to hold the very quest object of the shared content, the
    // third of its chain.
    EXPECT_EQ(&InSlot(0), &InChain(0, 2));
    GoTo("Stage2");
    // Converts the target from minutes to seconds. The quest is still open after 9 seconds and
    // complete after 10.5, so the time played is looked at in intervals and not in each frame.
    Save().gameSave.playtime = 60.0f * static_cast<float>(InSlot(0).TotalProgress());
    Play("wait 9");
    EXPECT_FALSE(InSlot(0).IsComplete());
    Play("wait 1.5");
    EXPECT_TRUE(InSlot(0).IsComplete());
}

TEST_F(Quests, ASuccessorThatIsMetAlreadyCanBeClaimedAtOnce) {
    // An hour of play is enough for the third quest before it takes the slot. The first two are
    // completed by force, and the badge must light up for the third without a further deed.
    Save().gameSave.playtime = 3600;
    Play("tap QuestsButton");
    for (int step = 0; step < 2; ++step) {
        InSlot(0).Complete();
        Play("tap QuestClaim1");
    }
    EXPECT_TRUE(BadgeIsLit());
    Play("tap QuestClaim1");
    EXPECT_FALSE(BadgeIsLit());
}

TEST_F(Quests, EveryChainCanBeClaimedToItsEndAndStaysThere) {
    // Kept for comparison after all claims, some of which start a wait of their own.
    const DateTime lastGift = Save().gameSave.lastDailyRewardGet;
    Play("tap QuestsButton");
    for (int slot = 0; slot < QuestContent::kChainCount; ++slot) {
        for (const QuestEntry& entry : Shared<QuestContent>().chains[slot].entries) {
            // The text must be on the panel before the quest is completed, which shows that the
            // claim before brought up the right successor.
            Play("expect " + entry.quest->information);
            entry.quest->Complete();
            Play("tap QuestClaim" + std::to_string(slot + 1));
        }
    }
    EXPECT_TRUE(Save().IsBallVisualAchieved(1));
    EXPECT_EQ(Save().gameSave.lastDailyRewardGet, lastGift) << "a chain's wait must not put off the daily gift";

    Game().Restart();
    Play("tap QuestsButton\nexpect ALL DONE!");
    EXPECT_FALSE(BadgeIsLit());
}

TEST_F(Quests, TheChainsUseEveryKindOfRequirementAndReward) {
    std::set<std::type_index> kinds;
    // typeid on a reference to a polymorphic object gives its actual class, so quests that share a
    // base pointer type are still told apart.
    const auto note = [&kinds](const auto& part) { kinds.insert(typeid(part)); };
    for (const QuestChain& chain : Shared<QuestContent>().chains) {
        for (const QuestEntry& entry : chain.entries) {
            note(*entry.quest->reward);
            for (const auto& requirement : entry.quest->requirements) {
                note(*requirement);
            }
        }
    }
    // The 16 requirements are the fifteen kinds tried one by one above and the one that waits for
    // hours; the other 3 are kinds of reward.
    EXPECT_EQ(kinds.size(), 16 + 3);
}

TEST(QuestFile, BrokenRulesStopTheStartAndNameTheKey) {
    std::ostringstream shipped;
    // Takes the whole data file as text, so that each case below differs from valid data by a
    // single replacement.
    shipped << std::ifstream(AssetFolder() / "data/quests.json").rdbuf();
    struct Damage {
        std::string_view good;
        std::string_view bad;
        const char* complaint;
    };
    const Damage damages[] = {
        {R"("id": 11,)", R"("id": 10,)", "no other quest has"},
        {R"("id": 40)", R"("id": 3)", "no other quest has"},
        {R"("id": 6,)", R"("id": 7,)", "same day of the first week"},
        {R"("hours": 24)", R"("hours": 0)", "at least an hour"},
        {R"("Time", "hours": 24)", R"("Pattern", "target": 1)", "a Time requirement"},
        {R"("Click")", R"("Clack")", "a kind of requirement"},
        {R"("Stage", "target": 1)", R"("Stage", "target": 6)", "target"},
        {R"("from": 1})", R"("from": 2})", "from"},
        {R"("set": 1)", R"("set": 6)", "set"},
    };
    for (const Damage& damage : damages) {
        // A fresh copy for every case, so that damage does not add up and the complaint belongs to
        // this one change.
        std::string text = shipped.str();
        // Replaces the last occurrence. If the good text is no longer in the data file, rfind
        // returns npos and replace throws, so this table has to be kept in step with the file.
        text.replace(text.rfind(damage.good), damage.good.size(), damage.bad);
        EXPECT_THAT([&] { QuestContent(DataNode::Parse(text, "quests.json")); },
                    testing::ThrowsMessage<DataError>(HasSubstr(damage.complaint)))
            << damage.bad;
    }
}

}  // namespace
