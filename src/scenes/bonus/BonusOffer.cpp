/*
 * Builds everything on a stage that invites the player to a bonus stage: a mini button with a
 * countdown, one pop-up for each bonus stage, and the timer that asks again. All of it hangs on
 * the BonusStageManager from BuildBonusState, which is given the button first and then the
 * pop-ups. The pop-ups share one sorting element and know the button manager, so the manager and
 * the button have to exist before them. The result of a run that has just ended is told here too.
 */
#include <cmath>

#include <fmt/core.h>

#include "economy/bonus/BonusStageButtonAnimationController.h"
#include "economy/bonus/BonusStageButtonManager.h"
#include "economy/bonus/BonusStageManager.h"
#include "economy/bonus/BonusStageSaveControllers.h"
#include "economy/bonus/BonusStageTimer.h"
#include "economy/bonus/DailyStagePopUpManager.h"
#include "economy/tickets/TicketIcon.h"
#include "engine/canvas/Transition.h"
#include "scenes/bonus/Bonus.h"
#include "scenes/bonus/BonusArt.h"
#include "scenes/bonus/BonusContent.h"
#include "scenes/bonus/BonusHaul.h"
#include "scenes/common/PanelSorting.h"
#include "scenes/kit/Loop.h"
#include "scenes/offers/OfferKit.h"
#include "scenes/stage/StageContext.h"
#include "scenes/stage/StageLayout.h"
#include "ui/widgets/ButtonDelayController.h"
#include "ui/widgets/UICountDownController.h"

using namespace engine;

namespace {

// What the four pop-ups have in common.
struct Offer {
    BonusStageManager& manager;
    BonusStageButtonManager& buttons;
    SortingElement& sorting;
};

void AddAttention(BonusStageManager& manager, SceneObject& frame, const OfferKit::Tile& tile) {
    const auto wiggle = [](Animator& self, float t) {
        // The clip lasts 2.4 seconds but moves only in its first third: 3 * t reaches 1 after 0.8
        // seconds, where the sine is back at 0, and the tile then rests until the loop starts
        // over. In between it makes three full swings of at most 9 degrees, and at t = 1/6 it is
        // 6% larger.
        const float shake = std::sin(kPi * Clamp01(3 * t));
        self.GetTransform().SetLocalEuler({0, 0, 9 * shake * std::sin(18 * kPi * t)});
        self.GetTransform().SetLocalScale(Vector3(1 + 0.06f * shake));
    };
    auto& attention = frame.AddComponent<BonusStageButtonAnimationController>();
    attention.shineEffect = tile.object.GetComponent<ShineEffect>();
    attention.animator = tile.object.AddComponent<Animator>();
    attention.animator->clips = {{.duration = 2.4f, .loops = true, .pose = wiggle}};
    manager.bonusStageButtonAnimationController = attention;
}

BonusStageButtonManager& BuildMiniButton(const StageContext& stage, BonusStageManager& manager) {
    // The controllers sit on this frame, and only the tile inside it is handed over as
    // visualObject, so the tile can be switched off without them.
    SceneObject& frame = Kit::Group(stage.hud, "BonusMiniPlace", StageLayout::kBonusMini);
    const OfferKit::Tile tile = OfferKit::AddTile(frame, "BonusMini", Place::Fill(0, -4, 0, -18));
    Kit::Picture(tile.art, Art::Star(), Place::Fill(2));
    AddAttention(manager, frame, tile);

    auto& countDown = frame.AddComponent<UICountDownController>();
    countDown.countDownImage = tile.ring;
    countDown.countDownText = tile.caption;
    TicketIcon& price = OfferKit::PayMark(tile.object, OfferKit::kTileMark);
    // The price mark is asked for its state through this condition, so it follows the manager as
    // that changes and is not fixed when the button is built.
    OfferKit::ShowWhile(price, [&manager] { return manager.CanGoWithAd(); });
    countDown.CountDownStarted.Add({price, &TicketIcon::CheckTicket});

    auto& buttons = frame.AddComponent<BonusStageButtonManager>();
    buttons.bonusStageManager = manager;
    buttons.countDownController = countDown;
    buttons.visualObject = tile.object;
    buttons.buttons = {tile.button};
    tile.button.Clicked.Add({buttons, [&buttons] { buttons.GoToDailyStage(true); }});
    manager.buttonManager = buttons;

    auto& record = frame.AddComponent<BonusStagePopUpSaveController>();
    record.buttonManager = buttons;
    // A different id from the "bonus-offer" record in BuildBonusState, which keeps the two records
    // apart.
    record.savedata.guid = "bonus-mini-button";
    return buttons;
}

// Gives back the label, so that a caller can fill in a text that is not known yet.
Text& AddPerk(SceneObject& row, int column, const Sprite& art, std::string_view text) {
    Image& well = Kit::Well(row, "Perk", Place::Column(column, 3, 16));
    Kit::Picture(well, art, Place::Top(0, 14, 84, 84));
    return Kit::Label(well, text, Place::BottomBand(12, 48, 10), {.size = 34});
}

void AddPerks(SceneObject& card, BonusStageManager& manager) {
    SceneObject& row = Kit::Group(card, "Perks", Place::BottomBand(356, 164, 48));
    Text& length = AddPerk(row, 0, Art::Medal("timer", Theme::kBlue), "");
    AddPerk(row, 1, Art::Medal("keyboard_double_arrow_up", Theme::kGreen), "Free upgrades");
    AddPerk(row, 2, Art::CoinPile(), "Keep it all");
    // Remote configuration has its say only after the scene is built.
    manager.BonusStageOpened.Add({length, [&length, &manager] {
                                      // Every pop-up adds its own listener to the same manager, so
                                      // one opening updates the label in all of them with the time
                                      // of the stage that is current then. A time of 30 reads "30
                                      // seconds".
                                      length.SetText(
                                          fmt::format("{} seconds", manager.CurrentBonusStageData().bonusStageTime));
                                  }});
}

// One button with two faces: the plain label "PLAY FREE", and a group with "PLAY" and a price
// mark. Both go to the pop-up manager, as normalClaimVisual and adClaimVisual, while the click
// leads to Claim either way.
void AddClaim(DailyStagePopUpManager& popUp, SceneObject& card) {
    const Kit::ButtonParts claim = Kit::Button(card, "BonusClaim", "PLAY FREE", Kit::kPopUpAction,
                                               {.icon = Sprite::Icon("play_arrow"), .textSize = 62});
    claim.object.AddComponent<ShineEffect>();
    claim.object.AddComponent<ButtonDelayController>().button = claim.button;
    claim.button.Clicked.Add({popUp, &DailyStagePopUpManager::Claim});
    popUp.normalClaimVisual = claim.label.GetObject();

    SceneObject& priced = Kit::Group(claim.object, "Priced");
    // Takes its placement from the plain label, so the text stays put when one face replaces the
    // other.
    Kit::Label(priced, "PLAY", claim.label.GetRect().GetPlacement(), {.size = 62, .color = kWhite});
    popUp.ticketIcon = OfferKit::PayMark(priced, Place::Left(44, 6, 96, 96));
    popUp.adClaimVisual = priced;
}

// The backdrop clears as the card shrinks away, so nothing is left to move out afterwards.
void ClearBackdropWithCard(const Kit::PopUpParts& parts) {
    // The captures bind to the card's transform and the backdrop's image, not to `parts`, which is
    // a local of BuildPopUp and gone by the time this runs. The dimming follows the card's scale:
    // full at 1, half at 0.55 and none at 0.1.
    const auto follow = [&card = parts.card.GetTransform(), &dim = *parts.root.GetComponent<Image>()](Animator&,
                                                                                                      float) {
        dim.color.a = Theme::kBackdrop.a * InverseLerp(0.1f, 1, card.LocalScale().x);
    };
    Kit::Loop(parts.root, 1, follow);
    parts.root.GetComponent<Transition>()->leaveTime = 0;
    parts.card.GetComponent<Transition>()->leaveTime = 0;
}

DailyStagePopUpManager& BuildPopUp(const StageContext& stage, const Offer& offer, int number) {
    // `number` counts from 0 and at() throws if bonus.json has fewer themes than there are bonus
    // stages. The object's name counts from 1, so number 0 builds "BonusOffer1".
    const BonusTheme& theme = Shared<BonusContent>().themes.at(number);
    const Kit::PopUpParts parts = Kit::PopUp(*offer.sorting.element, fmt::format("BonusOffer{}", number + 1),
                                             theme.title, {.tone = theme.tone, .height = 1240, .showsHero = false});
    BonusArt::AddPreview(parts.card, number, Place::Top(0, 116, 764, 440));
    OfferKit::Sticker(parts.card, "BONUS", Place::TopRight(20, 476, 220, 84), Tone::Green);
    Kit::Label(parts.card, theme.blurb, Place::TopBand(578, 124, 56), {.wrap = true});
    AddPerks(parts.card, offer.manager);
    ClearBackdropWithCard(parts);

    auto& popUp = stage.AddManager<DailyStagePopUpManager>("BonusPopUpManager");
    popUp.sortingElement = offer.sorting;
    popUp.bonusStageButtonManager = offer.buttons;
    popUp.panel = parts.root;
    // The card alone, while `panel` above is the root that also holds the backdrop.
    popUp._rect = RectTransform::Of(parts.card);
    popUp.targetMinimizedTime = Shared<BonusContent>().miniButtonSeconds;
    AddClaim(popUp, parts.card);

    const Kit::ButtonParts decline = Kit::LinkButton(parts.card, "BonusDecline", "Maybe later", Kit::kPopUpWayOut);
    decline.label.icon = Sprite::Icon("schedule");
    decline.button.Clicked.Add({popUp, &DailyStagePopUpManager::MinimizePopUp});
    return popUp;
}

}  // namespace

void BuildBonusOffer(const StageContext& stage) {
    BonusStageManager& manager = BuildBonusState(stage);
    // Members are initialized in the order written, so the mini button is complete and known to
    // the manager before the loop below builds the first pop-up.
    const Offer offer{.manager = manager,
                      .buttons = BuildMiniButton(stage, manager),
                      .sorting = AddSortedContainer(stage.popUps, "BonusTurn")};
    for (int number = 0; number < kBonusStageCount; ++number) {
        // The loop number is cast straight to BonusStageType, so the enum and the themes have to
        // keep the same order, or a pop-up would advertise another stage than the one it is listed
        // under.
        manager.popUpManagers.push_back({static_cast<BonusStageType>(number), BuildPopUp(stage, offer, number)});
    }

    auto& clock = AddSortedContainer(stage.popUps, "BonusClock").element->AddComponent<BonusStageTimer>();
    // A player who lets the mini button run out, and stays on this stage, is asked again.
    offer.buttons.CountDownController().CountDownFinished.Add({clock, &BonusStageTimer::StartCounter});
    // Does nothing unless a haul is waiting, so it can be called on every stage that has the
    // offer.
    BuildBonusResult(stage);
}
