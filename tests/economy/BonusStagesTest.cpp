/*
 * Plays the bonus stages through a whole game: when an offer appears, what its claim costs, how a
 * declined offer lives on as a mini button, and what a run pays and leaves behind. The helpers
 * open, claim, leave and decline an offer by the same taps a player would make, except that
 * opening calls the manager directly. Settings and remote values are set before the first play,
 * while clocks and pay rates are changed in the running game to save waiting.
 */
#include <fmt/core.h>

#include "economy/StageTest.h"
#include "economy/bonus/BonusStageBallMoneyCalculator.h"
#include "economy/bonus/BonusStageButtonManager.h"
#include "economy/bonus/BonusStageManager.h"
#include "economy/bonus/BonusStageTimer.h"
#include "economy/bonus/BonusStageTimerManager.h"
#include "economy/income/EarnedMoneyAmountCalculator.h"
#include "economy/upgrades/LevelUpgradesManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scenes.h"
#include "playfield/balls/Ball.h"
#include "playfield/balls/BallMoneyController.h"
#include "playfield/balls/BallsManager.h"
#include "scenes/offers/RemoteAssets.h"
#include "template/audio/player/AudioManager.h"
#include "ui/sorting/InitialTimer.h"
#include "ui/widgets/UICountDownController.h"

using namespace engine;
using testing::IsEmpty;

namespace {

// In the save, bonus stage n has index 6 + n. Its scene index is another number, 8 + n.
constexpr int kFirstBonusIndex = 6;

class BonusStagesTest : public StageTest {
protected:
    BonusStagesTest() {
        settings.fps = 30;
        // First the stages in the order of their offers, counted from 0, then the seconds that a
        // run lasts, and last the standby seconds between offers.
        Configure("3,0,1,2,120,450");
    }

    void Configure(const std::string& order, const std::string& constants = "100,100,100") {
        SetRemote({{"bonus_order", order}, {"constants2", constants}});
    }

    BonusStageManager& Offer() { return Find<BonusStageManager>(); }
    UICountDownController& MiniClock() { return Find<BonusStageButtonManager>().CountDownController(); }

    // Sets the scene's clock instead of waiting, and lets the game take two steps to act on it.
    // The offer counts as open when its decline button can be tapped.
    bool IsOfferedAt(float secondsInScene) {
        Find<InitialTimer>().timer = secondsInScene;
        Game().Step(2);
        return Game().CanTap("BonusDecline");
    }

    void Open() {
        Offer().OpenDailyStage();
        Game().Wait(0.9);
    }

    void Enter() {
        Open();
        Play("tap BonusClaim\nwait 0.1");
    }

    // The result panel is closed on the stage that the run returns to, hence the wait between the
    // taps.
    void Exit() { Play("tap BonusExit\nwait 1.1\ntap BonusResultClose"); }
    void Decline() { Play("tap BonusDecline\nwait 0.6"); }
};

TEST_F(BonusStagesTest, ANewPlayerIsAskedAfterFiveMinutesAndAReturningOneAfterTwo) {
    EXPECT_FALSE(IsOfferedAt(299));
    EXPECT_TRUE(IsOfferedAt(300));
    // The order begins with 3, which counted from 0 is the fourth stage.
    EXPECT_EQ(log.Count("UI:BonusLevels:Shown:Bonus4:"), 1);

    // Having started the game once before is enough to lower the threshold from 300 seconds to
    // 120.
    Play("restart");
    EXPECT_FALSE(IsOfferedAt(119));
    EXPECT_TRUE(IsOfferedAt(120));
}

TEST_F(BonusStagesTest, AfterAClaimTheOfferWaitsOutTheStandbyTimeWhichLoadsDoNotBeginAgain) {
    Enter();
    Exit();
    EXPECT_FALSE(IsOfferedAt(400));
    // The absence is in hours: 0.1 is 360 seconds, short of the 450 of standby, and a further 0.03
    // adds 108 and makes 468.
    Play("restart 0.1");
    EXPECT_FALSE(IsOfferedAt(400));
    Play("restart 0.03");
    EXPECT_TRUE(IsOfferedAt(120));
}

TEST_F(BonusStagesTest, TheStandbyClockOpensAClosedOfferWaitsForOtherPanelsAndRunsAgainAfterTheMiniButton) {
    // A standby of 5 seconds, short enough to be waited out.
    Configure("0,1,60,5");
    Enter();
    // Six seconds outlast the standby, but the result panel is still open and holds the offer
    // back.
    Play("tap BonusExit\nwait 6");
    EXPECT_FALSE(Game().CanTap("BonusDecline"));
    Play("tap BonusResultClose\nwait 5.2\nexpect TREASURE BAY\nexpect 60 seconds");
    Decline();
    // Longer than the standby again, yet the mini button stays and no offer takes its place.
    Play("wait 6");
    EXPECT_TRUE(Game().CanTap("BonusMini"));
    // Brings the mini button to the end of its time, after which the standby runs once more and
    // opens the next offer.
    MiniClock().timer = 60;
    Play("wait 5.2\nexpect TREASURE BAY");

    Decline();
    // An offer that opens while the mini button is up must take the button away.
    Open();
    EXPECT_FALSE(Find<BonusStageButtonManager>().visualObject->IsActiveSelf());
}

TEST_F(BonusStagesTest, OnlyTheFirstClaimIsFreeAndTheOrderWraps) {
    Configure("2,0,120,450");
    Save().SetTicketCount(2);
    struct Claim {
        std::string_view scene;
        int ticketsLeft;
        int advertisements;
    };
    // With two tickets the first claim leaves both, the second and third take one each, and the
    // fourth has to show an advertisement. The order holds two stages, so the third claim is back
    // at the first of them.
    for (const Claim& claim : {Claim{"Bonus 3", 2, 0}, {"Bonus 1", 1, 0}, {"Bonus 3", 0, 0}, {"Bonus 1", 0, 1}}) {
        Enter();
        EXPECT_EQ(Scenes::ActiveName(), claim.scene);
        EXPECT_EQ(Save().GetTicketCount(), claim.ticketsLeft);
        EXPECT_EQ(log.Count("AdManager:Rewarded:Shown"), claim.advertisements);
        Exit();
    }
    EXPECT_EQ(log.Count("BonusStage:Bonus 3:PopUp:Claimed"), 2);
}

TEST_F(BonusStagesTest, AnAdvertisementThatIsCutShortLeavesTheOfferOpen) {
    // With this off, the advertisement stays up until it is closed by a tap.
    settings.game.editor = false;
    Play("wait 2");
    // Past the first place the claim is no longer free. Place 1 of the order holds stage 0, so a
    // paid claim must lead to Bonus 1.
    Offer().bonusStageIndex = 1;
    Open();
    // Closed after one second, the advertisement earns nothing, and the place in the order must
    // not move on. The later try closes it after 3.5 seconds and is paid.
    Play("tap BonusClaim\nwait 1\ntap AdClose\nwait 2");
    EXPECT_EQ(Scenes::ActiveName(), "Stage1");
    EXPECT_EQ(Offer().bonusStageIndex, 1);

    Play("tap BonusClaim\nwait 3.5\ntap AdClose\nwait 0.5");
    EXPECT_EQ(Scenes::ActiveName(), "Bonus 1");
}

TEST_F(BonusStagesTest, ADeclinedOfferBecomesAMiniButtonUntilItsTimeIsUp) {
    Open();
    // The second tap hits an offer that is already closing and must not be logged as another
    // rejection.
    Play("tap BonusDecline\ntap BonusDecline\nwait 0.6");
    EXPECT_EQ(log.Count("UI:BonusLevels:Rejected:Bonus4:"), 1);
    EXPECT_EQ(log.Count("BonusStage:Bonus 4:Mini:Shown"), 1);
    // The button lasts 60 seconds: 59 fall short of that and 1.5 more pass it. The restart shows
    // that an expired button does not come back.
    Play("wait 59");
    EXPECT_TRUE(Game().CanTap("BonusMini"));
    Play("wait 1.5\nrestart");
    EXPECT_FALSE(Game().CanTap("BonusMini"));
}

TEST_F(BonusStagesTest, TheMiniButtonOutlastsARestartWithItsTimeScaledAgainAndIsSpentByItsClaim) {
    Configure("3,120,450", "100,100,150");
    Open();
    Decline();
    // The last constant is a percentage: 60 seconds at 150 make 90. With 60 of them gone 30
    // remain, and the restart scales these once more, to 45.
    EXPECT_FLOAT_EQ(MiniClock().requiredTime, 90);
    MiniClock().timer = 60;
    Play("restart");
    EXPECT_NEAR(MiniClock().requiredTime, 45, 0.2);

    Play("tap BonusMini\nwait 0.1");
    EXPECT_EQ(log.Count("BonusStage:Bonus 4:Mini:Claimed"), 1);
    Exit();
    EXPECT_FALSE(Game().CanTap("BonusMini"));
}

TEST_F(BonusStagesTest, ARunLastsAndPaysByTheEntryThatWasClaimed) {
    Game();
    // Entry 0 is the one about to be claimed. The run has to follow its 4 seconds and not the 120
    // configured above.
    Shared<RemoteAssets>().bonusStages.bonusStageInfos.at(0).bonusStageTime = 4;
    Enter();
    auto& pay = Find<BonusStageBallMoneyCalculator>();
    // Works out the expected pay apart from the calculator. The 4 is the run's length in seconds,
    // so a shorter run pays more for each bounce.
    const float perBounce = Find<LevelUpgradesManager>().GetExpensiveLevelsAverage() * pay.constant / 4 /
                            (pay.estimatedSpeed * pay.estimatedIncome) / static_cast<float>(pay.estimatedBallCount);
    // At or below the floor, the comparison would no longer test the formula.
    ASSERT_GT(perBounce, pay.minRevenueFromBall);
    EXPECT_FLOAT_EQ(Find<EarnedMoneyAmountCalculator>().earnedMoneyAmountAccordingToLevel.at(0), perBounce);
    const auto& balls = Find<BallsManager>().activeBalls;
    // The ball's rate is cut to one decimal, not rounded.
    EXPECT_FLOAT_EQ(balls.front()->GetComponent<BallMoneyController>()->earnMoneyConstant,
                    std::trunc(perBounce * 10) / 10);
    EXPECT_TRUE(Find<Tolva::Audio::AudioManager>().GetSoundWithName("BonusStage")->source->IsPlaying());

    // With the 0.1 seconds waited on entering, this makes 3.8 of the 4 seconds, and the next wait
    // makes 4.2.
    Play("wait 3.7");
    EXPECT_EQ(Scenes::ActiveName(), "Bonus 4");
    Play("wait 0.4");
    EXPECT_EQ(Scenes::ActiveName(), "Stage1");
    EXPECT_NEAR(Save().GetBonusLevelPlayTime(), 4, 0.1);
}

TEST_F(BonusStagesTest, ABouncePaysAtLeastTheFloorAndIsCutToTenths) {
    Enter();
    auto& pay = Find<BonusStageBallMoneyCalculator>();
    // A constant of 0 brings the computed pay to 0, so the floor of 2.38 decides, and cutting it
    // gives 2.3.
    pay.constant = 0;
    pay.minRevenueFromBall = 2.38f;
    pay.CalculateRevenueOfBall();
    // A new ball takes the new rate while those already in play keep theirs, so exactly one
    // matches.
    Play("tap BallCard");
    const auto paysNewRate = [](const Ref<Ball>& ball) {
        return ball->GetComponent<BallMoneyController>()->earnMoneyConstant == 2.3f;
    };
    EXPECT_EQ(std::ranges::count_if(Find<BallsManager>().activeBalls, paysNewRate), 1);
}

TEST_F(BonusStagesTest, WithNoSceneToReturnToARunEndsOnTheFirstStage) {
    // Beginning inside a bonus scene means that no earlier stage has been recorded.
    settings.game.scene = "Bonus 2";
    Play("tap BonusExit\nwait 0.1");
    EXPECT_EQ(Scenes::ActiveName(), "Stage1");

    Play("wait 1\ntap BonusResultClose");
    Enter();
    // A recorded name that fits no scene must lead to the first stage as well.
    Save().gameSave.previousSceneName = "A stage of another version";
    Exit();
    EXPECT_EQ(Scenes::ActiveName(), "Stage1");
}

// The time runs out, the player leaves, or the game is restarted in the middle of the run.
enum class Ending { CountDown, Exit, Quit };

class BonusRunTest : public BonusStagesTest, public testing::WithParamInterface<std::tuple<int, Ending>> {
protected:
    // The balls, the upgrade levels and the progress that the save holds for a stage.
    std::vector<float> DataOf(int stage) {
        std::vector<float> data{Save().GetProgress(stage)};
        for (const UpgradeType type : {UpgradeType::SpeedUpgrade, UpgradeType::IncomeUpgrade, UpgradeType::BuyBall}) {
            data.push_back(static_cast<float>(Save().GetUpgradeLevelByUpgradeType(type, stage)));
        }
        // A stage without saved balls adds nothing here, so a ball gained or lost changes the
        // length and fails the comparison.
        for (const int level : Save().GetBallDatalist(stage).value_or(std::vector<int>())) {
            data.push_back(static_cast<float>(level));
        }
        return data;
    }
};

TEST_P(BonusRunTest, ItLeavesNothingBehindButItsMoney) {
    const auto [number, ending] = GetParam();
    settings.game.scene = "Stage2";
    Configure(fmt::format("{},6,450", number));
    Save().SetMoney(1e5f);
    // Gives the ordinary stage purchases of its own, so that a run which overwrote them would be
    // noticed.
    Play("tap BallCard\ntap SpeedCard\ntap IncomeCard");
    Enter();
    ASSERT_EQ(Scenes::ActiveIndex(), 8 + number);
    const std::vector<float> stageBefore = DataOf(1);
    const int firstBalls = Find<BallsManager>().BallCount();
    const float moneyBefore = Money();
    // So that only the bonus balls pay.
    Find<EarnedMoneyAmountCalculator>().haveMoneyAmountToEarn = false;

    // The same cards are now bought inside the run, where they must affect the bonus stage alone.
    Play("tap BallCard\ntap SpeedCard\ntap IncomeCard\nwait 3");
    EXPECT_EQ(Find<BallsManager>().BallCount(), firstBalls + 1);
    const float moneyAfter = Money();
    EXPECT_GT(moneyAfter, moneyBefore);
    // Together with the 3 seconds before, 4 more pass the run's 6, so the countdown ends it.
    Play(ending == Ending::Quit ? "restart" : ending == Ending::Exit ? "tap BonusExit\nwait 1.1" : "wait 4");

    EXPECT_EQ(Scenes::ActiveName(), "Stage2");
    EXPECT_EQ(log.Count(fmt::format("BonusStage:Bonus{}:Competed", number + 1)), ending == Ending::CountDown ? 1 : 0);
    EXPECT_EQ(log.Count(fmt::format("BonusStage:Bonus{}:Exited", number + 1)), ending == Ending::Exit ? 1 : 0);
    EXPECT_GE(Money(), moneyAfter);
    EXPECT_EQ(DataOf(1), stageBefore);
    EXPECT_EQ(Find<EarnedMoneyAmountCalculator>().moneyAmountToEarnFromOtherLevel, 0);
    // After a restart there is no result panel to close.
    if (ending != Ending::Quit) {
        Play("tap BonusResultClose");
    }

    // A second visit must find the first number of balls, speed level 1 and no progress, whatever
    // was bought before.
    Enter();
    EXPECT_EQ(Find<BallsManager>().BallCount(), firstBalls);
    EXPECT_EQ(Save().GetUpgradeLevelByUpgradeType(UpgradeType::SpeedUpgrade, kFirstBonusIndex + number), 1);
    EXPECT_EQ(Save().GetProgress(kFirstBonusIndex + number), 0);
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_THAT(log.warnings, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryStageAndEnding, BonusRunTest,
                         testing::Combine(testing::Range(0, 4),
                                          testing::Values(Ending::CountDown, Ending::Exit, Ending::Quit)));

}  // namespace
