/*
 * Builds a row of upgrade cards, and turns a control into the free button of a rewarded offer.
 * AddCard makes the part that both sorts of card share, then a priced card gets a cost label and a
 * free tab, while a timed card gets a countdown image and a timer label. A press on the card and a
 * press on the free tab both end in the card's Upgrade method. The free tab hangs on the frame
 * beside the card's face, so the two buttons stay siblings.
 */
#include "scenes/stage/UpgradeCards.h"

#include <array>

#include "economy/upgrades/DoubleCountDownController.h"
#include "economy/upgrades/RewardedUpgradeManager.h"
#include "economy/upgrades/UpgradeButtonWithTimer.h"
#include "engine/canvas/Transition.h"
#include "scenes/kit/Kit.h"
#include "scenes/stage/StageLayout.h"
#include "scenes/stage/Tickets.h"

using namespace engine;

namespace {

// What tells one card from another. The name also starts the names of the scene objects, so
// "Speed" gives "SpeedCard" and "SpeedFree".
struct CardKind {
    const char* name;
    UpgradeType type;
    const char* icon;
    Color color;
};

// The order here is the order of the columns, and the length sets how many columns the row is
// divided into.
constexpr std::array kKinds{
    CardKind{"Speed", UpgradeType::SpeedUpgrade, "speed", Color::Hex(0xF2701D)},
    CardKind{"Income", UpgradeType::IncomeUpgrade, "trending_up", Color::Hex(0x2F7BF0)},
    CardKind{"Ball", UpgradeType::BuyBall, "add", Color::Hex(0xF23D68)},
};

constexpr float kSlabRadius = 32;
constexpr Placement kSlab = Place::BottomBand(14, 92, 14);
// The extra Theme::kLip at the bottom keeps text centred on the slab's flat face, above its lip.
constexpr Placement kOnSlab = Place::Fill(14, 2, 14, 2 + Theme::kLip);

void AddCaptions(UpgradeButton& card, SceneObject& face, const CardKind& kind) {
    Image& medal = Kit::Picture(face, Art::Medal(kind.icon, kind.color), Place::TopLeft(16, 20, 80, 80));
    // The two lists run in parallel: the alpha at an index belongs to the image at the same index.
    card.images = {medal};
    card.imageAlphas = {0.6f};

    const Kit::LabelStyle level{.size = 32, .color = Theme::kSoftInk, .align = TextAlign::Left};
    card.UpgradeName = Kit::Label(face, "", Place::TopLeft(106, 18, 204, 48), {.size = 40, .align = TextAlign::Left});
    // The word is a label of its own, so that UpgradeLevel holds nothing but the value. It starts
    // at 106 and is 90 wide, which is why the value starts at 196.
    Kit::Label(face, "Level", Place::TopLeft(106, 61, 90, 38), level);
    card.UpgradeLevel = Kit::Label(face, "", Place::TopLeft(196, 61, 110, 38), level);
    card.Description = Kit::Label(face, "", Place::TopBand(99, 38, 14), {.size = 29, .color = Theme::kSoftInk});
}

// Covers the same area as the button's slab and starts hidden. AddCard adds it after that slab, so
// it lies on top when it is shown.
SceneObject& AddMaxSign(SceneObject& face) {
    Image& sign = Kit::Picture(face, Art::Slab(Tone::Mist, kSlabRadius), kSlab);
    Kit::Label(sign, "MAX", kOnSlab, {.size = 48, .icon = Sprite::Icon("done")});
    sign.GetObject().SetActive(false);
    return sign.GetObject();
}

// Card must be UpgradeButton or derive from it, since AddCaptions takes the base type. The whole
// face is pressable, not just the slab at its foot.
template <class Card>
Card& AddCard(SceneObject& frame, const CardKind& kind) {
    SceneObject& face = Kit::Card(frame, std::string(kind.name) + "Card", Place::Fill()).GetObject();
    // Timed cards carry this component too, but only priced cards give it a free button, through
    // AddFreeTab.
    face.AddComponent<RewardedUpgradeManager>();
    auto& card = face.AddComponent<Card>();
    card.upgradeType = kind.type;
    card.button = Kit::MakePressable(face);
    card.button->Clicked.Add({&card, &Card::Upgrade});
    AddCaptions(card, face, kind);

    card.activateSprite = Art::Slab(Tone::Green, kSlabRadius);
    card.deactivateSprite = Art::Slab(Tone::Grey, kSlabRadius);
    // The card starts out grey, before anything has decided whether the upgrade can be had.
    card.buttonImage = Kit::Picture(face, card.deactivateSprite, kSlab);
    card.maxText = AddMaxSign(face);
    return card;
}

// The tab stands on the card's top edge, and its touches reach down over the heading. It keeps away from the price,
// where a finger that is buying level after level would start an advertisement by accident.
void AddFreeTab(UpgradeButton& card, SceneObject& frame, const CardKind& kind) {
    // The touch area and the visible tab both start 68 above the card. The tab is 80 high, so it
    // overlaps the card by just 12, and the touch area goes on down to Theme::kTouchSize.
    SceneObject& control =
        Kit::Group(frame, std::string(kind.name) + "Free", Place::TopBand(-68, Theme::kTouchSize, 36));
    Image& tab = Kit::Picture(control, Art::Slab(Tone::Purple, kSlabRadius), Place::TopBand(0, 80));
    Kit::Label(tab, "FREE", kOnSlab, {.size = 42, .color = kWhite, .icon = Art::AdMark()});
    OfferForFree(*card.GetComponent<RewardedUpgradeManager>(), control, {&card, &UpgradeButton::Upgrade});
}

void BuildPricedCard(SceneObject& frame, const CardKind& kind) {
    auto& card = AddCard<UpgradeButton>(frame, kind);
    card.UpgradeCost = Kit::Label(*card.buttonImage, "", kOnSlab, {.size = 52, .color = kWhite, .icon = Art::Coin()});
    AddFreeTab(card, frame, kind);
}

void BuildTimedCard(SceneObject& frame, const CardKind& kind) {
    auto& card = AddCard<UpgradeButtonWithTimer>(frame, kind);
    card.bonusStage = true;
    // Must be added before the timer label, so that the label is drawn over the blue. It is
    // disabled rather than deactivated, and the countdown component gets the image to work with.
    Image& wait = Kit::Picture(*card.buttonImage, Art::Slab(Tone::Blue, kSlabRadius), Place::Fill());
    wait.SetEnabled(false);
    card.GetObject().AddComponent<DoubleCountDownController>().countDownImages = {wait};
    card.timerText =
        Kit::Label(*card.buttonImage, "", kOnSlab, {.size = 44, .color = kWhite, .icon = Sprite::Icon("timer")});
}

}  // namespace

void BuildUpgradeCards(const StageContext& stage) {
    constexpr int kCount = kKinds.size();
    SceneObject& row = Kit::Group(stage.hud, "Cards", StageLayout::kCards);
    for (int column = 0; column < kCount; ++column) {
        const CardKind& kind = kKinds.at(column);
        SceneObject& frame = Kit::Group(row, kind.name, Place::Column(column, kCount, 20));
        // One test for the whole stage: the cards of a row are either all timed or all priced.
        if (stage.IsBonus()) {
            BuildTimedCard(frame, kind);
        } else {
            BuildPricedCard(frame, kind);
        }
    }
}

void OfferForFree(RewardedUpgradeManager& offer, SceneObject& control, Handler<> claim) {
    Kit::MakePressable(control).Clicked.Add(std::move(claim));
    auto& transition = control.AddComponent<Transition>();
    // The button grows in from 0.4 of its size but leaves at once, so a withdrawn offer does not
    // linger under a finger.
    transition.hiddenScale = 0.4f;
    transition.leaveTime = 0;
    // Hidden until the offer brings it up; the offer gets the control and its badge in the next
    // lines.
    control.SetActive(false);
    offer.freeButton = control;
    offer.ticketIcon = AddTicketBadge(control, 56);
}
