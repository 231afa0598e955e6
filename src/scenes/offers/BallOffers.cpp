/*
 * Builds the two ball offers that sit in the row under the board: one more ball like the player's
 * best, with a pop-up and a minimised tile, and the special ball, with a price, a free variant and
 * a life ring. Both share WireTimedTile, which makes a tile open, stay claimable and regenerate on
 * a clock. BuildBallOffers looks up the RewardedTimer and the ExtraBallRewardedManager in the
 * scene, and both are made by BuildOfferCards, so that has to run first. Records are named per
 * stage through RecordOf.
 */
#include <fmt/core.h>

#include "economy/income/EarnedMoneyAmountCalculator.h"
#include "economy/tickets/TicketIcon.h"
#include "economy/upgrades/RewardedUpgradeManager.h"
#include "economy/upgrades/SpecialBallButtonManager.h"
#include "offers/balls/ExtraBallRewardedManager.h"
#include "offers/balls/OneMoreBallNewRewarded.h"
#include "offers/balls/OneMoreNewBallRewardedManager.h"
#include "offers/boosts/BoostSaveControllers.h"
#include "offers/boosts/RewardedInfoImageManager.h"
#include "offers/cycle/RewardedController.h"
#include "offers/cycle/RewardedTimer.h"
#include "offers/minimized/RewardedSaveController.h"
#include "playfield/special/SpecialBallManager.h"
#include "playfield/special/SpecialBallSaveController.h"
#include "playfield/special/SpecialBallUIManager.h"
#include "scenes/offers/OfferContent.h"
#include "scenes/offers/OfferKit.h"
#include "scenes/offers/Offers.h"
#include "scenes/playfield/BallLooks.h"
#include "scenes/playfield/Playfield.h"
#include "scenes/stage/StageContext.h"
#include "scenes/stage/StageLayout.h"
#include "scenes/stage/StageTables.h"

using namespace engine;

namespace {

// What is offered here depends on the stage's own balls and prices, so each stage keeps a record of its own.
std::string RecordOf(const StageContext& stage, std::string_view name) {
    // On the stage with index 2, "special-ball" becomes "special-ball-2". A changed name or a
    // changed stage order therefore points to a different record.
    return fmt::format("{}-{}", name, stage.index);
}

// The tile stays in its place once it has opened, and turns grey while it regenerates.
MinimizedRewardedManager& WireTimedTile(ExtraBallRewardedButtonManager& button, const OfferKit::Tile& tile,
                                        const OfferButtonTimes& times) {
    // The claimable part is added to the button's own object, and the two then work as a pair: the
    // claimable counts on the tile's ring, while the button holds the three times of the cycle.
    auto& claimable = button.GetObject().AddComponent<MinimizedRewardedManager>();
    claimable.minimizedImage = tile.object;
    claimable.countDownImage = tile.ring;
    claimable.lookForSlot = false;
    claimable.closePanelWhenCountDownEnd = false;

    button.minimizedRewardedManager = claimable;
    button.claimButton = tile.button;
    button.timeToOpen = times.opensAfter;
    button.remainingTime = times.claimable;
    button.waitingTime = times.regenerates;
    button.countDown = true;
    // This ring belongs to the button and is separate from tile.ring, which the claimable uses.
    // The conditions below show tile.ring and the caption while the button is active.
    button.countDownImage = Kit::ProgressRing(tile.object, OfferKit::kTileRing, Theme::kMist);
    button.remainTimeText = Kit::Label(tile.object, "", OfferKit::kTileCaption, {.size = 32, .color = kWhite});
    button.remainTimeObject = button.remainTimeText->GetObject();

    // The condition keeps a reference to the button, so the button component has to live as long
    // as the tile does.
    OfferKit::ShowWhile(tile.caption, [&button] { return button.isActive; });
    OfferKit::ShowWhile(tile.ring, [&button] { return button.isActive; });
    return claimable;
}

ExtraBallRewardedButtonManager& AddExtraBallButton(SceneObject& row) {
    auto& button = Kit::Group(row, "ExtraBallButton").AddComponent<ExtraBallRewardedButtonManager>();
    const auto tile = OfferKit::AddTile(button, "ExtraBall", StageLayout::kExtraBall);
    // WireTimedTile runs first, as the argument, and sets minimizedRewardedManager. The ticket
    // icon is read from it on the next line, after BindTile has had the tile in hand, since
    // WireTimedTile itself sets no icon.
    OfferKit::BindTile(WireTimedTile(button, tile, Shared<OfferContent>().extraBall), tile);
    button.ticketIcon = button.minimizedRewardedManager->ticketIcon;
    OfferKit::ShowWhile(*button.ticketIcon, [&button] { return button.isActive; });
    // The result of FindFirst is dereferenced at once, so an ExtraBallRewardedManager must already
    // be in the scene.
    OfferKit::ShowExtraBall(button.GetObject(), tile.art, OfferKit::kTileBalls, *FindFirst<ExtraBallRewardedManager>());
    OfferKit::Sticker(tile.object, "+1", Place::TopLeft(-10, 62, 62, 42), Tone::Green);
    tile.button.Clicked.Add({button, &ExtraBallRewardedButtonManager::ClaimExtraBall});
    return button;
}

// The minimised manager and its save record go on the offer's own object, while the tile goes in
// the row.
void AddOneMoreBallButton(const StageContext& stage, SceneObject& row, OneMoreBallNewRewarded& offer) {
    auto& minimized = offer.GetObject().AddComponent<OneMoreNewBallRewardedManager>();
    offer.GetObject().AddComponent<RewardedSaveController>().savedata.guid = RecordOf(stage, "one-more-ball");
    const auto tile = OfferKit::AddTile(row, "OneMoreBallMini", StageLayout::kExtraBall);
    OfferKit::BindTile(minimized, tile);
    minimized.button = tile.button;
    minimized.lookForSlot = false;
    // Both tiles are placed at StageLayout::kExtraBall and so lie on the same spot. The extra
    // ball's button is handed over as the one to close, so that the two can take turns there.
    minimized.rewardedToClose = AddExtraBallButton(row);

    offer.oneMoreNewBallRewarded = minimized;
    offer.minimizedIcon = OfferKit::BallStand(tile.art, OfferKit::kTileBalls).front();
    OfferKit::Sticker(tile.object, "+1", Place::TopLeft(-10, 62, 62, 42));
    // The tile claims with true and the card's button with false, which is how the offer tells the
    // two ways in apart.
    tile.button.Clicked.Add({offer, [&offer] { offer.Claim(true); }});
    // Putting the tile away hangs on the grant and not on the click.
    offer.Granted.Add({minimized, [&minimized] { minimized.EnableMinimizedObject(false); }});
}

// A refusal turns the card into a tile: the panel goes, the controller is told that its offer has
// closed, and the tile appears with a new countdown. It reads oneMoreNewBallRewarded, which
// AddOneMoreBallButton sets after this handler is registered but before a player can click.
void DeclineOneMoreBall(OneMoreBallNewRewarded& offer) {
    offer.DisablePanel();
    RewardedController::Instance()->RewardedClosed();
    OneMoreNewBallRewardedManager& minimized = *offer.oneMoreNewBallRewarded;
    // Stopping first makes the count begin again at the full minimizedSeconds, whatever was left
    // of an earlier one.
    minimized.StopCountDown();
    minimized.StartCountDown(Shared<OfferContent>().minimizedSeconds);
    minimized.EnableMinimizedObject(true);
}

// It shares the offer clock's container, since that is the element which its opening marks.
void AddOneMoreBallPanel(OneMoreBallNewRewarded& offer) {
    const auto card = OfferKit::PopUp(*FindFirst<RewardedTimer>(), "OneMoreBall", "NEW BALL!",
                                      "Your best ball yet.\nHave one more like it!");
    OfferKit::NeedRoomOnBoard(card);
    offer.icon = OfferKit::BallStand(card.popUp.hero, OfferKit::kHeroBalls).front();
    OfferKit::Sticker(card.popUp.card, "+1", OfferKit::kHeroSticker, Tone::Blue);
    offer.panel = card.popUp.root;
    offer.ticketIcon = card.ticket;
    // The closing handler is registered ahead of the claim. The cards in OfferCards.cpp differ
    // here: they stay up until the reward is granted.
    card.claim.Clicked.Add({offer, &OneMoreBallNewRewarded::DisablePanel});
    card.claim.Clicked.Add({offer, [&offer] { offer.Claim(false); }});
    card.decline.Clicked.Add({offer, [&offer] { DeclineOneMoreBall(offer); }});
}

// Puts the price on the tile and a free alternative over it. The tile's button and the free strip
// both call Upgrade on the same component, so a change to Upgrade affects both ways of getting the
// ball.
SpecialBallButtonManager& AddSpecialBallPrice(const Playfield& playfield, SceneObject& holder,
                                              const OfferKit::Tile& tile) {
    auto& price = holder.AddComponent<SpecialBallButtonManager>();
    price.upgradeType = UpgradeType::SpecialBall;
    price.upgradeData = Shared<StageTables>().specialBall;
    price.ballsManager = playfield.ballsManager;
    price.amountCalculator = FindFirst<EarnedMoneyAmountCalculator>();
    price.getValueType = SpecialBallButtonManager::GetValueType::Average;
    price.button = tile.button;
    price.UpgradeCost = tile.caption;
    tile.caption.icon = Art::Coin();
    tile.caption.iconColor = kWhite;
    tile.button.Clicked.Add({price, &SpecialBallButtonManager::Upgrade});

    SceneObject& free = Kit::Group(tile.object, "SpecialBallFree");
    // The strip starts hidden and is given to the RewardedUpgradeManager as its free button.
    free.SetActive(false);
    Kit::MakePressable(free).Clicked.Add({price, &SpecialBallButtonManager::Upgrade});
    Image& strip = Kit::Picture(free, Art::Rounded(), Place::BottomBand(8, 42, 4), Theme::kPurple);
    Kit::Label(strip, "FREE", Place::Fill(), {.size = 32, .color = kWhite});
    auto& freeOffer = holder.AddComponent<RewardedUpgradeManager>();
    freeOffer.freeButton = free;
    freeOffer.ticketIcon = OfferKit::PayMark(free, OfferKit::kTileMark);
    return price;
}

// A second ring, around the ball itself, shows how long the one on the board still runs.
void AddLifeRing(SpecialBallManager& ball, const OfferKit::Tile& tile) {
    auto& life = ball.GetObject().AddComponent<RewardedInfoImageManager>();
    life.outline = Kit::ProgressRing(tile.art, Place::Fill(-5), Theme::kLime);
    OfferKit::ShowWhile(*life.outline, [&ball] { return ball.activated; });
    // The count is started on the full rewardedTime and its timer is then replaced by the ball's
    // own, so the ring takes up wherever the ball's timer stands. In the opposite order the start
    // could overwrite that position.
    ball.TimeSet.Add({life, [&life, &ball] {
                          life.StartCountDown(ball.rewardedTime);
                          life.timer = ball.timer;
                      }});
}

}  // namespace

// The looks are set before the panel and the tile are built. The panel looks up the RewardedTimer
// and the tile the ExtraBallRewardedManager, so neither may be missing by now.
void BuildBallOffers(const StageContext& stage, SceneObject& row) {
    auto& offer = stage.AddManager<OneMoreBallNewRewarded>("OneMoreBallManager");
    offer.ballIconInfo = OfferKit::BallLooksByKind();
    AddOneMoreBallPanel(offer);
    AddOneMoreBallButton(stage, row, offer);
}

// The tile's clock and the ball's life are two separate managers with two records,
// "special-ball-button" and "special-ball", each with the stage index added. They are tied
// together by the price component, which both of them refer to.
void BuildSpecialBallOffer(const StageContext& stage, SceneObject& row, const Playfield& playfield) {
    const auto& content = Shared<OfferContent>();
    SceneObject& holder = Kit::Group(row, "SpecialBallButton");
    const auto tile = OfferKit::AddTile(holder, "SpecialBall", StageLayout::kSpecialBall, Tone::Green);
    OfferKit::ShowBalls(tile.art, OfferKit::kTileBalls, {{}}, {Shared<BallLooks>().special});

    auto& button = holder.AddComponent<SpecialBallUIManager>();
    // SpecialBallUIManager is passed as an ExtraBallRewardedButtonManager, so the special ball
    // goes through the same cycle of opening, claiming and regenerating, with its own times.
    MinimizedRewardedManager& claimable = WireTimedTile(button, tile, content.specialBall);
    SpecialBallButtonManager& price = AddSpecialBallPrice(playfield, holder, tile);
    button.specialBallButtonManager = price;
    button.upgradeButton = price;
    price.activateWhenMoneyEnough = false;
    // When the time to claim runs out, the rewarded button on the price is turned off with it.
    claimable.CountDownEnd.Add({price, [&price] { price.EnableRewardedButton(false); }});
    auto& buttonRecord = holder.AddComponent<SpecialBallSaveController>();
    buttonRecord.specialBallUIManager = button;
    buttonRecord.savedata.guid = RecordOf(stage, "special-ball-button");

    auto& ball = stage.AddManager<SpecialBallManager>("SpecialBallManager");
    ball.specialBallButtonManager = price;
    ball.rewardedTime = content.specialBallLife;
    ball.targetSprings = playfield.specialCouple;
    auto& ballRecord = ball.GetObject().AddComponent<SpecialBallRewardSaveController>();
    ballRecord.specialBallManager = ball;
    ballRecord.savedata.guid = RecordOf(stage, "special-ball");
    AddLifeRing(ball, tile);
}
