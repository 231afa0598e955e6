/*
 * Builds the offers that come up in turn: three boosts, cash, an extra ball and three balls. For
 * each, OfferCardBuilder::Add makes a manager, a pop-up card and a minimised tile, wires them
 * together and enters the manager in the RewardedController's list; the AddX methods then add what
 * is special to the offer. The constructor has to come first, since it makes the container, the
 * timer, the controller and the slots that these rely on. Other builders look up the RewardedTimer
 * and ExtraBallRewardedManager made here, so BuildOfferCards goes before them.
 */
#include <fmt/core.h>

#include "economy/tickets/TicketIcon.h"
#include "engine/canvas/Transition.h"
#include "engine/graphics/ParticleSystem.h"
#include "offers/balls/BallIcons.h"
#include "offers/balls/ExtraBallRewardedManager.h"
#include "offers/cycle/MoneyOfferRewardedCardManager.h"
#include "offers/cycle/RewardedCard.h"
#include "offers/cycle/RewardedController.h"
#include "offers/cycle/RewardedTimer.h"
#include "offers/minimized/MinimizedRewardedManager.h"
#include "offers/minimized/MinimizedRewardedPositionsManager.h"
#include "offers/minimized/RewardedSaveController.h"
#include "playfield/merge/BallMergeController.h"
#include "playfield/speed/PlayerInputManager.h"
#include "playfield/springs/SpringStageController.h"
#include "scenes/common/PanelSorting.h"
#include "scenes/offers/OfferArt.h"
#include "scenes/offers/OfferContent.h"
#include "scenes/offers/OfferKit.h"
#include "scenes/offers/Offers.h"
#include "scenes/offers/RemoteAssets.h"
#include "scenes/playfield/Playfield.h"
#include "scenes/stage/StageContext.h"
#include "scenes/stage/StageLayout.h"

using namespace engine;
using OfferKit::kHeroBalls;
using OfferKit::kTileBalls;

namespace {

// What differs between the offers' cards. An empty sticker leaves the sticker out, and a missing
// `art` also turns the sticker blue instead of red.
struct OfferLook {
    RewardedType kind;
    std::string name;
    std::string_view title;
    std::string message;
    // None where ball models stand instead.
    Sprite art;
    std::string sticker;
    float height = Kit::PopUpStyle{}.height;
};

// What Add hands back for finishing touches. The manager keeps its exact type, so that AddMoney
// can set fields that the base class lacks.
template <class Manager>
struct Offer {
    Manager& manager;
    OfferKit::OfferPopUp card;
    OfferKit::Tile tile;
};

// Lives just for the length of BuildOfferCards. It keeps references to the stage and the row, so
// it must not outlive them, and the handlers it registers capture managers and scene objects
// instead of the builder.
class OfferCardBuilder {
public:
    explicit OfferCardBuilder(const StageContext& stage, SceneObject& row);

    RewardedController& Controller() const { return controller; }
    void AddBoosts();
    void AddMoney();
    void AddExtraBall();
    void AddThreeBalls();

private:
    template <class Manager = RewardedCardManager>
    Offer<Manager> Add(const OfferLook& look);
    void WireCard(RewardedCardManager& manager, const OfferKit::OfferPopUp& card) const;
    void WireTile(RewardedCardManager& manager, const OfferKit::Tile& tile) const;

    const StageContext& stage;
    SceneObject& row;
    const OfferContent& content = Shared<OfferContent>();
    // Members are initialised in the order of their declaration, so the container exists before
    // the controller is added.
    SceneObject& container;
    RewardedController& controller;
};

OfferCardBuilder::OfferCardBuilder(const StageContext& stage, SceneObject& row)
    : stage(stage),
      row(row),
      container(*AddSortedContainer(stage.popUps, "Offers").element),
      controller(stage.AddManager<RewardedController>("RewardedController")) {
    // The timer has to be on the sorted container itself, because the one-more-ball panel finds
    // that container through it.
    container.AddComponent<RewardedTimer>().showRewarded = true;
    controller.sortInfo = &Shared<RemoteAssets>().offerOrder;

    // One empty object marks each slot's place, for the minimised tiles to be sent to.
    auto& slots = Kit::Group(row, "OfferSlots").AddComponent<MinimizedRewardedPositionsManager>();
    for (const Placement& place : StageLayout::kOfferSlots) {
        Kit::Group(slots, "Slot", place);
    }
}

// Makes the parts that all the offers share. The manager gets the boost's multiplier and seconds
// whatever its kind, and the controller learns of it by the pair of kind and manager, so each kind
// should be added once.
template <class Manager>
Offer<Manager> OfferCardBuilder::Add(const OfferLook& look) {
    auto& manager = stage.AddManager<Manager>(look.name + "Manager");
    manager.rewardedType = look.kind;
    manager.multiplier = content.incomeMultiplier;
    manager.sec = content.boostSeconds;
    manager.minimizedCardStayTime = content.minimizedSeconds;
    controller.rewardedInfo.push_back({look.kind, manager});

    const auto card = OfferKit::PopUp(container, look.name, look.title, look.message, look.art, look.height);
    WireCard(manager, card);
    if (!look.sticker.empty()) {
        OfferKit::Sticker(card.popUp.card, look.sticker, OfferKit::kHeroSticker, look.art ? Tone::Red : Tone::Blue);
    }

    // All the tiles are created at the first slot's place. Unlike the tiles in BallOffers.cpp,
    // they leave lookForSlot as it is, so they do not keep to this spot.
    const auto tile = OfferKit::AddTile(row, look.name + "Mini", StageLayout::kOfferSlots[0]);
    WireTile(manager, tile);
    if (look.art) {
        Kit::Picture(tile.art, look.art, Place::Fill());
    }
    return {manager, card, tile};
}

// Connects the card's buttons to its manager. A claim from here passes false and one from the tile
// true. The handlers capture the manager and the pop-up's root, which stay in the scene, and not
// `card`, which is a local of Add.
void OfferCardBuilder::WireCard(RewardedCardManager& manager, const OfferKit::OfferPopUp& card) const {
    auto& visual = card.popUp.card.AddComponent<RewardedCard>();
    visual.backdrop = card.popUp.root;
    // It has flown away or been claimed by then, and must not be seen again in its resting place.
    visual.GetComponent<Transition>()->leaveTime = 0;

    manager.rewardedCard = visual;
    manager.claimButton = card.claim;
    manager.noThanksButton = card.decline.GetObject();
    manager.ticketIcon = card.ticket;
    card.claim.Clicked.Add({manager, [&manager] { manager.Claim(false); }});
    // The claim button is put out of action before the card is minimised, so that it cannot be
    // pressed on the way down.
    card.decline.Clicked.Add({manager, &RewardedCardManager::DeactivateClaimButton});
    card.decline.Clicked.Add({manager, &RewardedCardManager::MinimizeCard});
    // The card stays up through an advertisement that fails, for another try or a refusal.
    manager.GrantedOnCard.Add({manager, [&manager, &root = card.popUp.root] {
                                   // A grant that comes when the card is already down leaves it
                                   // alone.
                                   if (root.IsActiveSelf()) {
                                       manager.DisableCard();
                                   }
                               }});
}

// Gives the manager its minimised form and a save record, both on the manager's object so that
// they do not depend on the tile being shown.
void OfferCardBuilder::WireTile(RewardedCardManager& manager, const OfferKit::Tile& tile) const {
    auto& minimized = manager.GetObject().AddComponent<MinimizedRewardedManager>();
    minimized.button = tile.button;
    OfferKit::BindTile(minimized, tile);
    // The record is named after the tile's object, so renaming an offer starts a new record. It
    // holds no stage index, unlike those from RecordOf in BallOffers.cpp, so the same offer uses
    // the same name on each stage.
    manager.GetObject().AddComponent<RewardedSaveController>().savedata.guid = "offer-" + tile.object.name;
    manager.minimizedCard = minimized;
    // The tile's own transform is passed, so the card's target moves along with the tile.
    manager.minimizePosition = tile.object.GetTransform();
    tile.button.Clicked.Add({manager, [&manager] { manager.Claim(true); }});
}

// The texts are put together from the same multiplier and seconds that Add gives to the managers,
// so the two agree: a multiplier of 3 reads "x3". The doubling of the speed is written out in the
// text and does not follow the content.
void OfferCardBuilder::AddBoosts() {
    const int seconds = content.boostSeconds;
    Add({RewardedType::IncomeRewarded, "IncomeOffer", "INCOME BOOST",
         fmt::format("Every bounce pays x{}\nfor {} seconds", content.incomeMultiplier, seconds), OfferArt::Income(),
         fmt::format("x{}", content.incomeMultiplier)});
    Add({RewardedType::SpeedIncrease, "SpeedOffer", "DOUBLE SPEED",
         fmt::format("Every ball runs twice\nas fast for {} seconds", seconds), OfferArt::Speed(), "x2"});
    Add({RewardedType::FreeClick, "AutoTapOffer", "AUTO TAP",
         fmt::format("Rest your thumb. The game\ntaps for you for {} seconds", seconds), OfferArt::AutoTap(),
         fmt::format("{}s", seconds)});
}

ParticleSystem& AddMoneyShower(SceneObject& layer) {
    auto& bills = Kit::ModelStand(layer, "MoneyShower", Place::Center(0, 0, 100, 100)).AddComponent<ParticleSystem>();
    bills.motif = Motif::Bill;
    bills.startColor = Theme::kLime;
    bills.burstCount = 40;
    bills.lifetime = {1.0f, 1.6f};
    bills.speed = {1000, 2800};
    bills.size = {90, 140};
    bills.endSize = 0.7f;
    bills.spread = 85;
    bills.gravity = 1700;
    bills.spin = 320;
    bills.tumbles = true;
    return bills;
}

// The amount comes first, and what it is below it, on a longer card.
void OfferCardBuilder::AddMoney() {
    constexpr float kAmount = 140;
    const auto offer = Add<MoneyOfferRewardedCardManager>(
        {RewardedType::MoneyOffer, "MoneyOffer", "CASH BONUS",
         fmt::format("Your top income for {} seconds,\npaid out at once", content.moneyOfferSeconds), Art::CoinPile(),
         "", Kit::PopUpStyle{}.height + kAmount});
    // The card is longer by kAmount and the message moves down to match. The well covers 14 to 154
    // below the hero and the message begins at 164, so they stay 10 apart when kAmount changes.
    offer.card.message.GetRect().SetPlacement(Place::Fill(56, Kit::kBelowHero + kAmount + 24, 56, 340));
    Image& well = Kit::Well(offer.card.popUp.card, "Amount", Place::Top(0, Kit::kBelowHero + 14, 640, kAmount));
    offer.manager.priceText = Kit::Label(well, "", Place::Fill(24, 0, 24, 0), {.size = 96, .icon = Art::Coin()});
    // The same number of seconds stands in the message, so what is paid matches what is promised.
    offer.manager.offerConstant = content.moneyOfferSeconds;
    offer.manager.dollarBillParticle = AddMoneyShower(stage.overlays);
}

void OfferCardBuilder::AddExtraBall() {
    // This manager is separate from the card's own, which Add makes below, and the extra ball
    // button in the row uses it as well.
    auto& extraBall = stage.AddManager<ExtraBallRewardedManager>("ExtraBallManager");
    // The list needs an entry for each stage index. Levels count from zero, so level 2 is
    // announced as "level 3".
    const int level = content.extraBallLevels.at(stage.index);
    extraBall.ballType = SpringStageController::GetBallType(level);

    const auto offer = Add({RewardedType::ExtraBall,
                            "ExtraBallOffer",
                            "EXTRA BALL",
                            fmt::format("A level {} ball joins\nyour board for good", level + 1),
                            {},
                            "+1"});
    OfferKit::NeedRoomOnBoard(offer.card);
    // The card and the tile both follow the same extraBall manager and so show the same ball.
    OfferKit::ShowExtraBall(offer.manager.GetObject(), offer.tile.art, kTileBalls, extraBall);
    OfferKit::ShowExtraBall(offer.manager.GetObject(), offer.card.popUp.hero, kHeroBalls, extraBall);
}

void OfferCardBuilder::AddThreeBalls() {
    const auto offer = Add({RewardedType::ThreeBallOffer,
                            "ThreeBallOffer",
                            "THREE BALLS",
                            "Three new balls join\nyour board for good",
                            {},
                            "+3"});
    OfferKit::NeedRoomOnBoard(offer.card);

    // One ball stands above and two below, all of one size.
    const std::vector<OfferKit::BallSpot> trio{{{0, 0.23f}, 0.58f}, {{-0.27f, -0.2f}, 0.58f}, {{0.27f, -0.2f}, 0.58f}};
    auto& changer = offer.manager.GetObject().AddComponent<BallIconChanger>();
    changer.ballIconInfo = OfferKit::BallLooksByKind();
    // The card's three icons come first and the tile's three after them, in the same order. One
    // changer holds all six, so the card and the tile change together.
    changer.icons = OfferKit::BallStand(offer.card.popUp.hero, kHeroBalls, trio);
    std::ranges::copy(OfferKit::BallStand(offer.tile.art, kTileBalls, trio), std::back_inserter(changer.icons));
}

}  // namespace

// The order of the calls is the order in which the offers enter the controller's list. The
// playfield's managers are given the controller last, when that list is complete.
void BuildOfferCards(const StageContext& stage, SceneObject& row, const Playfield& playfield) {
    OfferCardBuilder cards(stage, row);
    cards.AddBoosts();
    cards.AddMoney();
    cards.AddExtraBall();
    cards.AddThreeBalls();
    playfield.playerInputManager->rewardedController = cards.Controller();
    playfield.ballMergeController->rewardedController = cards.Controller();
}
