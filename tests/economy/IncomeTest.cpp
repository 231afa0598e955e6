/*
 * Checks how income is computed, displayed and paid on a running stage. The tests fetch live
 * components with Find, change them directly or through played commands, let game time pass with
 * Wait, and then compare the balance or the texts with expected figures. The longer runs divide
 * what was paid by what the game announced per second, so a ratio near 1 means that display and
 * payment agree.
 */
#include "economy/StageTest.h"
#include "economy/income/EarnedMoneyAmountCalculator.h"
#include "economy/income/IncomeController.h"
#include "economy/income/IncomeInfoTextController.h"
#include "economy/income/MoneyCounter.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/WorldText.h"
#include "engine/core/SceneObject.h"
#include "playfield/speed/SpeedManager.h"
#include "playfield/springs/SpringStageController.h"
#include "template/events/Events.h"

using namespace engine;

using Income = StageTest;

TEST_F(Income, SmallFiguresAreShownInHalvesAndLargeOnesWhole) {
    // With roundNumber at 5 the first decimal snaps to 0 or 5: 1.4 becomes 1.5 and 1.2 becomes 1.
    // 2.26 is nearer to 2.5, yet 2 is expected, which fits a cut to 2.2 before the rounding. 123.9
    // loses its fraction, and 5e9 lies beyond a 32-bit integer.
    const std::pair<float, std::string> cases[] = {{0, "0"},        {1.2f, "1"},         {1.4f, "1.5"},
                                                   {2.26f, "2"},    {12.5f, "12.5"},     {99.96f, "100"},
                                                   {123.9f, "123"}, {5e9f, "5000000000"}};
    auto& controller = Find<IncomeInfoTextController>();
    controller.roundNumber = 5;
    for (const auto& [income, figure] : cases) {
        controller.ChangeText(income);
        EXPECT_EQ(controller.incomeInfoText->GetText(), "<color=green>$" + figure + "</color>/sec");
    }
}

TEST_F(Income, TheBalanceIsShownTrueHoweverLarge) {
    // The two large amounts are powers of two, which a float holds exactly, so every digit can be
    // compared. 2^70 does not fit a 64-bit integer either.
    const std::pair<float, std::string> cases[] = {
        {7.9f, "7"}, {0x1p32f, "4294967296"}, {0x1p70f, "1180591620717411303424"}};
    for (const auto& [money, figure] : cases) {
        Save().SetMoney(money);
        EXPECT_EQ(Find<MoneyCounter>().moneyText->GetText(), figure);
    }
}

TEST_F(Income, ABounceIsPaidAtOnceAndItsTextComesBackFresh) {
    auto& counter = Find<MoneyCounter>();
    // The second round starts after the first text has stopped. If its object is used again, a
    // faded alpha or the old figure would show up in the checks below.
    for (const float amount : {2.5f, 40.0f}) {
        const float before = Money();
        counter.AnimateAndEarnMoney(Vector3(0), amount, PoolType::DollarText_6);
        EXPECT_FLOAT_EQ(Money(), before + amount);

        const auto texts = FindAll<WorldText>();
        const auto shown = std::ranges::find(texts, fmt::format("+${:.1f}", amount),
                                             [](const Ref<WorldText>& text) { return text->GetText(); });
        ASSERT_NE(shown, texts.end());
        EXPECT_EQ((*shown)->color.a, 1);
        Game().Wait(0.9);
        EXPECT_FALSE((*shown)->IsRunning());
    }
}

TEST_F(Income, ASecondBoostKeepsTheTimeThatHasPassed) {
    auto& income = Find<IncomeController>();
    const float plain = income.IncomeConstant();
    income.MultiplyIncome(2, 5);
    Game().Wait(3);
    // The second boost's 6 seconds count from the start of the first, not from this call. At 3 +
    // 2.8 = 5.8 seconds the triple income still holds, and at 6.2 it is over.
    income.MultiplyIncome(3, 6);
    Game().Wait(2.8);
    EXPECT_EQ(income.IncomeConstant(), 3 * plain);
    Game().Wait(0.4);
    EXPECT_EQ(income.IncomeConstant(), plain);
}

TEST_F(Income, AStageThatWasLeftGoesOnPayingWhatItEarnedAtTopSpeed) {
    Game().Wait(5);
    EXPECT_FALSE(Find<EarnedMoneyAmountCalculator>().haveMoneyAmountToEarn);
    const float atRest = Find<EarnedMoneyAmountCalculator>().GetMinEarnMoney();
    Save().SetUnlockedSceneIndex(1);
    Play("restart\ntap NextStage\nwait 0.1");

    EXPECT_FLOAT_EQ(Find<EarnedMoneyAmountCalculator>().moneyAmountToEarnFromOtherLevel, 2 * atRest);
    // With the constant at zero, this stage's own bounces add nothing, and the balance grows only
    // by what the stage left behind pays.
    Find<IncomeController>().ChangeIncomeConstant(0);
    Save().SetMoney(0);
    Game().Wait(20);
    // The tolerance of 0.015 over 20 seconds allows for 0.3 seconds' worth of income.
    EXPECT_NEAR(Money() / (20 * 2 * atRest), 1, 0.015);
}

namespace {

// Adds up what is paid, and what the income text promises meanwhile.
class IncomeMeter : public Component {
public:
    double earned = 0;
    double shown = 0;

    void OnEnable() override {
        Listen(On<MoneyEarned>(), [this](float amount) { earned += amount; });
    }

    void OnUpdate() override {
        const std::string line(FindFirst<IncomeInfoTextController>()->incomeInfoText->GetText());
        // Integrates the displayed rate over time. For "<color=green>$1.5</color>/sec" the number
        // starts after the dollar sign and std::stod stops at the next tag, giving 1.5.
        shown += Time::Delta() * std::stod(line.substr(line.find('$') + 1));
    }
};

}  // namespace

TEST_F(Income, EachOfTheFirstMinutesEarnsWhatIsShownWhetherThePlayerWatchesOrTapsBuysAndMerges) {
    Game();
    auto& meter = SceneObject::Create("Meter").AddComponent<IncomeMeter>();
    // The game is not restarted between rounds, so each eager minute goes on from what the minute
    // before has built up.
    for (const std::string bot : {"idle", "eager", "eager", "eager", "eager"}) {
        // Both sums start again at zero, so that a deviation in one minute cannot be evened out by
        // another.
        meter.earned = meter.shown = 0;
        Play("bot " + bot + " 60");
        EXPECT_NEAR(meter.earned / meter.shown, 1, 0.05) << bot;
    }
}

class IncomeOnEveryBoard : public StageTest, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(IncomeOnEveryBoard, AMinuteEarnsWhatIsShownEvenAtTheHighestSpeed) {
    const auto [stage, fps] = GetParam();
    settings.game.scene = fmt::format("Stage{}", stage);
    settings.fps = fps;
    Find<SpringStageController>().NewSprings(stage * 6);
    auto& speed = Find<SpeedManager>();
    speed.SetMinSpeed(1.5f);
    // With no decrease the raised speed is meant to last. The 100 passed below also exceeds the 63
    // seconds that the test waits in total.
    speed.decreaseSpeed = 0;
    speed.IncreaseSpeed(10);
    speed.StartSpeedRewarded(100);
    Game().Wait(3);

    // Clears what came in during the 3 seconds of run-up, so that only the measured minute counts.
    Save().SetMoney(0);
    Game().Wait(60);
    EXPECT_NEAR(Money() / (60 * Find<EarnedMoneyAmountCalculator>().earnedMoneyInASec), 1, 0.05);
}

// Range leaves out its upper end, so stages 1 to 6 run at two frame rates each, twelve runs in
// all.
INSTANTIATE_TEST_SUITE_P(Stages, IncomeOnEveryBoard, testing::Combine(testing::Range(1, 7), testing::Values(30, 60)));
