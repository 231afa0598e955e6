/*
 * Builds a whole bonus scene: an ordinary stage frame and core, with a playfield of bonus balls, a
 * countdown that limits the run, its own pay for each ball and a running total. BuildBonusScene
 * sets the order, because later steps look up or refer to what earlier ones have put in the scene.
 * The run manager ties the countdown, the exit button and the ball pay together.
 */
#include <cmath>

#include <fmt/core.h>

#include "economy/bonus/BallMoneyAmountChanger.h"
#include "economy/bonus/BonusStageBallMoneyCalculator.h"
#include "economy/bonus/BonusStageManager.h"
#include "economy/bonus/BonusStageTimerManager.h"
#include "economy/bonus/MusicPlayer.h"
#include "economy/income/EarnedMoneyAmountCalculator.h"
#include "economy/upgrades/LevelUpgradesManager.h"
#include "playfield/balls/Ball.h"
#include "playfield/balls/BallMoneyController.h"
#include "playfield/looks/BallVisualManager.h"
#include "scenes/bonus/Bonus.h"
#include "scenes/bonus/BonusArt.h"
#include "scenes/bonus/BonusContent.h"
#include "scenes/bonus/BonusHaul.h"
#include "scenes/kit/Loop.h"
#include "scenes/offers/Offers.h"
#include "scenes/panels/Panels.h"
#include "scenes/playfield/BallLooks.h"
#include "scenes/playfield/PlayfieldContent.h"
#include "scenes/stage/StageCore.h"
#include "scenes/stage/StageLayout.h"
#include "scenes/stage/StageScene.h"
#include "scenes/stage/UpgradeCards.h"
#include "ui/widgets/ButtonClickAnimation.h"
#include "ui/widgets/UICountDownController.h"

using namespace engine;

namespace {

constexpr float kHurrySeconds = 10;

// All bonus balls are worth the same, so they are free to wear the looks of the bright levels in turn.
PlayfieldOptions BonusPlayfield(int stageIndex) {
    // One less than the number of ball levels, so the look of the last level is never handed out.
    constexpr int kBrightLevels = PlayfieldContent::kBallLevels - 1;
    // The counter starts at 0 and sits behind a shared pointer, so copies of this function go on
    // counting together. A plain int captured by value would be counted separately in each copy.
    const auto makeBonusBall = [made = std::make_shared<int>()](SceneObject& ball) {
        ball.AddComponent<BallMoneyAmountChanger>().ballMoneyController = ball.GetComponent<BallMoneyController>();
        // The remainder starts the looks over: with n bright levels, balls 0 to n - 1 get looks 0
        // to n - 1, and ball n gets look 0 again. The visuals and the colour below use the same
        // number, so they match.
        const int look = (*made)++ % kBrightLevels;
        ball.GetComponent<BallVisualManager>()->ballVisuals = Shared<BallLooks>().byLevel.at(look);
        ball.GetComponent<Ball>()->levelColor = Shared<PlayfieldContent>().ballLevels.at(look).color;
    };
    return {.stageIndex = stageIndex, .addToBall = makeBonusBall};
}

// The clock's face, and a bar that drains and turns red toward the end.
UICountDownController& BuildCountDown(const StageContext& stage, const BonusTheme& theme) {
    Image& card = Kit::Card(stage.hud, "BonusCountDown", Place::Top(0, StageLayout::kProgressRow, 1016, 132));
    Kit::Picture(card, Art::Medal(theme.icon, Art::ColorOf(theme.tone)), Place::Left(18, 0, 100, 100));
    Kit::Label(card, theme.title, Place::Fill(136, 12, 290, 62), {.size = 48, .align = TextAlign::Left});
    Image& track = Kit::Well(card, "Track", Place::Fill(136, 78, 290, 22), Theme::kTrack);
    Image& bar = Kit::Picture(track, Sprite::Box({.radius = Theme::kRadius}), Place::Fill());
    Text& clock = Kit::Label(card, "", Place::Right(22, 0, 250, 110), {.size = Theme::kHugeText});

    auto& countDown = card.GetObject().AddComponent<UICountDownController>();
    countDown.countDownImage = bar;
    countDown.countDownText = clock;
    countDown.animator = clock.GetObject().AddComponent<ButtonClickAnimation>();
    countDown.animator->sizingFactor = 1.45f;

    const auto warn = [&countDown, &bar, &clock](Animator&, float) {
        // The running flag is tested first, so the remaining time counts only once the clock has
        // started. At exactly 10 seconds the bar is already coral, and at 10.1 still lime.
        const bool hurry = countDown.countDown && countDown.RemainingTime() <= kHurrySeconds;
        bar.color = hurry ? Theme::kCoral : Theme::kLime;
        clock.color = hurry ? Theme::kRed : Theme::kInk;
    };
    // Both colours are worked out anew each time the loop poses, so they also go back by
    // themselves if the remaining time rises again.
    Kit::Loop(card, 1, warn);
    return countDown;
}

BonusStageTimerManager& BuildRun(const StageContext& stage, const BonusTheme& theme) {
    auto& run = stage.AddManager<BonusStageTimerManager>("BonusRun");
    // The same state as on ordinary stages, but BuildBonusState turns the pop-ups off on a bonus
    // stage.
    run.bonusStageManager = BuildBonusState(stage);
    run.countDownController = BuildCountDown(stage, theme);
    run.firstStageName = StageSceneName(0);
    run.GetObject().AddComponent<MusicPlayer>();

    const Placement corner = Place::TopRight(StageLayout::kSide, StageLayout::kMoneyRow, 256, StageLayout::kButton);
    Kit::Button(stage.hud, "BonusExit", "EXIT", corner,
                {.tone = Tone::Paper, .icon = Sprite::Icon("logout"), .textSize = 48})
        .button.Clicked.Add({run, &BonusStageTimerManager::ExitBonusStage});
    return run;
}

// Hands the designer's numbers to the calculator under other names. Note that estimatedSpeed is
// the bounces of one ball in a second, not how fast it moves.
void BuildBallPay(const StageContext& stage, BonusStageTimerManager& run) {
    const BonusPay& pay = Shared<BonusContent>().pay;
    auto& calculator = stage.AddManager<BonusStageBallMoneyCalculator>("BonusBallPay");
    // FindFirst searches the scene as it is now, so this has to run after both of these have been
    // added.
    calculator.levelUpgradesManager = FindFirst<LevelUpgradesManager>();
    calculator.earnedMoneyAmountCalculator = FindFirst<EarnedMoneyAmountCalculator>();
    calculator.bonusStageTimerManager = run;
    calculator.constant = pay.upgradesWorth;
    calculator.estimatedBallCount = pay.expectedBalls;
    calculator.estimatedSpeed = pay.expectedBounces;
    calculator.estimatedIncome = pay.expectedIncome;
    calculator.minRevenueFromBall = pay.leastPerBounce;
}

// It springs up over the board and fades, and takes no touches, since the clock is already running.
void BuildStartCall(const StageContext& stage) {
    SceneObject& call = Kit::Group(stage.hud, "StartCall", Place::Center(0, 60, 900, 420));
    auto& group = call.AddComponent<CanvasGroup>();
    // Nothing here removes the group once it has faded, so without this it could go on catching
    // taps meant for the board.
    group.takesPointer = false;
    Kit::Label(call, "GO!", Place::Top(0, 0, 900, 300), {.size = 280, .color = Theme::kGold, .outlined = true});
    Image& hint = Kit::Well(call, "Hint", Place::Bottom(0, 0, 820, 100), Theme::kInk.WithAlpha(0.85f));
    Kit::Label(hint, "Tap fast! All upgrades are free", Place::Fill(20), {.size = 50, .color = kWhite});

    const auto play = [&group](Animator& self, float t) {
        // A damped spring: the scale starts at 0, overshoots to about 1.25 at t = 0.08, or 0.19
        // seconds, and soon settles at 1.
        self.GetTransform().SetLocalScale(Vector3(1 - std::exp(-16 * t) * std::cos(34 * t)));
        // Falls from 1 at t = 0.85 to 0 at the end, which makes the fade the last 0.36 seconds of
        // the clip.
        group.alpha = InverseLerp(1, 0.85f, t);
    };
    call.AddComponent<Animator>().clips = {{.duration = 2.4f, .pose = play}};
}

}  // namespace

// Counts from 1 in the name, so number 0 is "Bonus 1".
std::string BonusSceneName(int number) {
    return fmt::format("Bonus {}", number + 1);
}

void BuildBonusScene(int number) {
    // Bonus scenes take the stage indexes after the ordinary ones. BuildBonusTally subtracts
    // kStageCount again to get back to `number`.
    const StageContext stage = BuildStageFrame(kStageCount + number);
    BonusArt::AddBunting(stage.hud, number, Place::TopBand(420, 56, -4), 2, 7);
    const Playfield playfield = BuildPlayfield(stage.managers, BonusPlayfield(stage.index));
    BuildStageCore(stage, playfield);
    BonusArt::AddFestiveSky(number);
    BuildUpgradeCards(stage);
    // BuildRun is an argument, so the countdown and the exit button are built before the ball pay
    // that refers to the run.
    BuildBallPay(stage, BuildRun(stage, Shared<BonusContent>().themes.at(number)));
    BuildBonusTally(stage);
    BuildStartCall(stage);
    BuildAdvertising(stage);
    BuildPanels(stage);
}
