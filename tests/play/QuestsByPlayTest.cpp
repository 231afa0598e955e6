/*
 * Plays up to chosen quests and completes them with taps, waits and restarts. SkipTo writes the
 * earlier quests into the save as done and remembers the chain in `slot`, which Running and Claim
 * then use, so it has to come before them. The test that reads the first three chains directly
 * does without it.
 */
#include "economy/StageTest.h"
#include "economy/bonus/BonusStageManager.h"
#include "economy/quests/QuestManager.h"
#include "economy/quests/Requirements.h"
#include "engine/core/Scenes.h"
#include "scenes/quests/QuestContent.h"

using namespace engine;

namespace {

// The shipped quests that lean on other features, met through the controls that a player has.
class QuestsByPlay : public StageTest {
protected:
    QuestsByPlay() { settings.fps = 30; }

    // Starts the game again with the first quest that asks for `Kind` in its slot.
    template <class Kind>
    void SkipTo() {
        // The game has to be running before its save can be written.
        Game().Step();
        for (slot = 0; slot < QuestContent::kChainCount; ++slot) {
            for (const QuestEntry& entry : Shared<QuestContent>().chains[slot].entries) {
                // Only the first requirement of a quest is looked at. If none matches in any
                // chain, the loop ends with `slot` past the last chain and the test fails.
                if (dynamic_cast<const Kind*>(entry.quest->requirements.front().get()) != nullptr) {
                    Game().Restart();
                    return;
                }
                // A quest that is passed over counts as finished and claimed. The restart then
                // lets the game build its quests from that save.
                Save().SetQuestComplete(entry.quest->id, true);
                Save().SetQuestClaimed(entry.quest->id, true);
            }
        }
        FAIL() << "no quest asks for it";
    }

    Quest& Running() { return *Find<QuestManager>().GetQuest(slot); }
    // The buttons count from 1 and the slots from 0.
    void Claim() { Play("tap QuestsButton\ntap QuestClaim" + std::to_string(slot + 1)); }

    void EnterBonusStage() {
        Find<BonusStageManager>().OpenDailyStage();
        Play("wait 0.6\ntap BonusClaim\nwait 0.1");
    }

    void ExitBonusStage() { Play("tap BonusExit\nbot idle 3"); }

    int slot = 0;
};

TEST_F(QuestsByPlay, TheSpecialBallIsLaunchedFromItsButton) {
    SkipTo<SpecialBallRequirement>();
    // The button comes up only after some play, so the bot idles in short turns, 200 at most. If
    // it never appears, the tap below fails.
    for (int second = 0; second < 200 && !Game().CanTap("SpecialBall"); ++second) {
        Play("bot idle 1");
    }
    EXPECT_FALSE(Running().IsComplete());
    Play("tap SpecialBall");
    Claim();
}

TEST_F(QuestsByPlay, OfflineIncomeCountsAfterTheAbsenceThatTheQuestNames) {
    SkipTo<OfflineEarningRequirement>();
    EXPECT_THAT(Running().information, testing::HasSubstr("10 minutes"));
    // Taken as hours, 0.17 is 10.2 minutes, just over the 10 that the quest asks for. Being away
    // is not enough: the quest is complete only after the income has been claimed.
    Play("restart 0.17\nwait 0.5");
    EXPECT_FALSE(Running().IsComplete());
    Play("tap OfflineClaim");
    Claim();
}

TEST_F(QuestsByPlay, BonusMinutesAddUpOverRunsAndAreClaimedBackOnTheStage) {
    SkipTo<BonusLevelPlayingRequirement>();
    // The progress is in minutes, so 30 seconds for each is half of it, and one more second makes
    // two runs enough. For a goal of 2 minutes a run lasts 61 seconds: one falls short of 120, two
    // reach 122.
    const double half = 30.0 * Running().TotalProgress() + 1;
    for (const bool last : {false, true}) {
        EnterBonusStage();
        Game().Wait(half);
        EXPECT_EQ(Running().IsComplete(), last);
        ExitBonusStage();
    }
    Claim();
    EXPECT_EQ(Save().GetBonusLevelPlayTime(), 0);
}

TEST_F(QuestsByPlay, DeedsInABonusRunCountOnceAndOutlastIt) {
    const auto progress = [this](int chain) { return Find<QuestManager>().GetQuest(chain)->GetTotalProgress(); };
    Game().Step();
    EnterBonusStage();
    Play("tap PlayArea\ntap PlayArea\ntap PlayArea\ntap SpeedCard\ntap BallCard");
    ExitBonusStage();
    ASSERT_EQ(Scenes::ActiveName(), "Stage1");
    Play("tap PlayArea");
    // Three taps in the bonus run and one on the stage. A run that was forgotten would give 1, and
    // one counted twice would give 7.
    EXPECT_EQ(progress(0), 4) << "taps";
    // Both cards count as upgrades, but only one of them as a ball.
    EXPECT_EQ(progress(1), 2) << "upgrades";
    EXPECT_EQ(progress(2), 1) << "balls";
}

}  // namespace
