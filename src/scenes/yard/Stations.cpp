/*
 * Sets up the three places where upgrades are bought. House and speed share BuildPayStation:
 * standing on the pad feeds a MoneyTaker, whose TargetReached event makes the purchase and sets
 * off confetti and a sound. The house adds one more listener, which exchanges the building. The
 * carry station takes no money on the ground; its zone shows and hides a panel with a button. The
 * upgrades themselves come from the shared YardContent.
 */
#include "scenes/yard/Stations.h"

#include "economy/upgrades/RewardedUpgradeManager.h"
#include "economy/upgrades/UpgradeButton.h"
#include "engine/canvas/Transition.h"
#include "engine/canvas/WorldText.h"
#include "engine/graphics/ParticleSystem.h"
#include "scenes/kit/Kit.h"
#include "scenes/yard/Houses.h"
#include "scenes/yard/Pads.h"
#include "scenes/yard/Toys.h"
#include "scenes/yard/YardContent.h"
#include "scenes/yard/YardPlan.h"
#include "stackkit/money/MoneyTaker.h"
#include "stackkit/money/MoneyTakerUI.h"
#include "stackkit/progress/InteractableUI.h"
#include "stackkit/saving/MoneyTakerSaveController.h"
#include "stackkit/upgrades/UpgradeStaticObject.h"
#include "stackkit/upgrades/UpgradeWithMoneyTaker.h"
#include "stackkit/zones/PlayerInteractionArea.h"
#include "stackkit/zones/PlayerUpgradeArea.h"
#include "template/audio/AudioManager.h"
#include "template/events/Events.h"

using namespace engine;
using namespace Toys;
using namespace YardPlan;

namespace {

// The size of the pad's innermost tile, which is inset by 0.14 on each side, so the fill covers
// just that tile.
constexpr float kFillSize = kPadSize - 0.28f;

WorldText& AddLettering(SceneObject& parent, Vector3 at, float size) {
    auto& text = ChildAt(parent, "Lettering", at).AddComponent<WorldText>();
    text.size = size;
    text.outline = 0.13f;
    text.outlineColor = Theme::kInk;
    return text;
}

// The pad fills from its front edge as it is paid.
void AddFill(SceneObject& pad) {
    // The holder sits on the front edge and is turned so that its y axis runs along the ground
    // toward the back. The mesh is turned the other way and moved by half its length, so it starts
    // at the holder's origin. Scaling the holder in y therefore stretches the fill from the front
    // edge and leaves that edge in place.
    SceneObject& holder = ChildAt(pad, "Fill", {0, 0.04f, -kFillSize / 2});
    holder.GetTransform().SetLocalEuler({90, 0, 0});
    Mesh fill = RoundedTile(Vector2(kFillSize), 0.22f, 0.005f).Move({0, 0, kFillSize / 2}).Rotate({-90, 0, 0});
    AddModel(holder, "Model", fill.Share(), {.color = Theme::kLime, .emission = 1}).castsShadows = false;
    pad.AddComponent<InteractableUI>().FillHolder = holder.GetTransform();
}

void AddPrice(MoneyTaker& taker) {
    SceneObject& pad = taker.GetObject();
    Mesh coin = Drum(0.3f, 0.06f, Vector3(0), 0xFFD83D, 20).Add(Drum(0.23f, 0.07f, Vector3(0), 0xF5AE16, 20));
    coin.Add(StarTile(0.17f, 0.01f).Move(kUp * 0.045f).Paint(Color::Hex(0xFFF0A0)));
    // The coin takes the back half of the pad and leaves the front half to the price.
    Stand(pad, "Coin", coin.Share(), {0, 0.08f, 0.34f}, {.emission = 0.6f}).castsShadows = false;
    auto& display = pad.AddComponent<MoneyTakerUI>();
    display.moneyTaker = taker;
    display.moneyText = AddLettering(pad, {0, 0, -0.32f}, 0.58f);
}

// It takes the place of a station that has nothing left to sell.
void AddMedal(const YardContext& yard, Vector3 at, Upgrade& upgrade) {
    // A child of the world, not of the pad, so it does not depend on the pad staying active. It
    // stands at the same point.
    SceneObject& medal = ChildAt(yard.world, "Medal", at);
    Mesh star = Drum(0.8f, 0.02f, Vector3(0), 0xFFFFFF, 32).Add(Drum(0.72f, 0.03f, Vector3(0), 0xF5AE16, 32));
    Inlay(medal, "Star", star.Add(StarTile(0.6f, 0.01f).Move(kUp * 0.025f).Paint(Color::Hex(0xFFEB8A))), kUp * 0.01f);
    // The same upgrade that the pad's seller gets, so the medal and the pad follow one level.
    medal.AddComponent<Upgrader>().upgrade = upgrade;
}

// Configured here but not started; BuildPayStation plays it when a purchase is complete.
ParticleSystem& AddConfetti(SceneObject& parent, Vector3 at) {
    auto& confetti = ChildAt(parent, "Confetti", at).AddComponent<ParticleSystem>();
    confetti.motif = Motif::Confetti;
    confetti.palette = {Theme::kGold, Theme::kCoral, Color::Hex(0x4FB4FF), kWhite};
    confetti.burstCount = 48;
    confetti.lifetime = {1, 1.6f};
    confetti.speed = {5, 10};
    confetti.size = {0.22f, 0.36f};
    confetti.endSize = 0.8f;
    confetti.spread = 55;
    confetti.gravity = 8;
    confetti.spin = 400;
    confetti.tumbles = true;
    return confetti;
}

// The player pays by standing still on it. `target` is where the coins fly, and where the purchase is cheered.
MoneyTaker& BuildPayStation(const YardContext& yard, Vector3 at, const PadLook& look, Upgrade& upgrade,
                            Vector3 target) {
    PlayerInteractionArea& zone = BuildPad(yard, at, look);
    SceneObject& pad = zone.GetObject();
    auto& taker = pad.AddComponent<MoneyTaker>();
    taker.interactionArea = zone;
    // Entering and leaving must stay paired, or the taker would go on collecting after the player
    // has left.
    zone.PlayerEnteredArea.Add({&taker, &MoneyTaker::StartTakingMoney});
    zone.PlayerExitedArea.Add({&taker, &MoneyTaker::StopTakingMoney});
    // The pad's name is also the key of its saved part payment. It must differ from pad to pad,
    // and renaming a pad cuts it off from what was saved.
    pad.AddComponent<MoneyTakerSaveController>().moneyTakerSaveData.guid = look.name;
    AddFill(pad);
    AddPrice(taker);
    AddMedal(yard, at, upgrade);

    auto& seller = pad.AddComponent<UpgradeWithMoneyTaker>();
    seller.upgrade = upgrade;
    // Of the listeners on this event the purchase is added first. Callers can add their own to the
    // returned taker, as BuildHouseStation does.
    taker.TargetReached.Add({&seller, &UpgradeWithMoneyTaker::Upgrade});
    // A saved part payment may cover a price that has been lowered since.
    zone.PlayerEnteredArea.Add({taker, [&taker] {
                                    // Say 70 was paid toward a price that is now 60. Nothing is
                                    // left to take, so no coin would complete the purchase, and
                                    // the event is raised here instead.
                                    if (taker.MoneyLeft() <= 0) {
                                        taker.TargetReached();
                                    }
                                }});
    // One object does two jobs: its place is where the coins fly to, and it throws the confetti
    // there. It hangs from the world, so it does not vanish with the pad.
    ParticleSystem& confetti = AddConfetti(yard.world, target);
    taker.MoneyPosition = confetti.GetTransform();
    taker.TargetReached.Add({&confetti, &ParticleSystem::Play});
    taker.TargetReached.Add({taker, [] { AudioManager::Instance()->PlaySound("Merge", true); }});
    return taker;
}

Mesh BoltMesh() {
    constexpr std::array<Vector2, 3> kHalf{{{0.16f, 0.5f}, {-0.3f, -0.09f}, {0.04f, -0.09f}}};
    const Mesh half = Shapes::Extrude(kHalf, 0.14f);
    // The bolt is one triangle and a copy of it turned half around, so the two points face
    // opposite ways. An outline is extruded downward, so raising the 0.14 thick shape by 0.07
    // centres it before it is tilted toward the front.
    return Mesh(half).Rotate({0, 180, 0}).Add(half).Move(kUp * 0.07f).Rotate({-70, 0, 0}).Paint(Theme::kGold);
}

// Builds the panel and leaves it switched off. The caller must hand the returned object to the
// UIManager.
SceneObject& BuildCarryPanel(const YardContext& yard) {
    Image& card = Kit::Card(yard.hud, "CarryPanel", Place::Bottom(0, 60, 960, 250));
    // It lies over the joystick, and the way to close it is to walk off.
    card.blocksPointer = false;
    card.GetObject().AddComponent<Transition>().hiddenOffset = {0, -200};
    Kit::Picture(card, Art::Medal("layers", Theme::kPurple), Place::Left(32, 0, 140, 140));
    Kit::Label(card, "BIGGER LOAD", Place::TopLeft(196, 62, 400, 70), {.size = 56, .align = TextAlign::Left});
    Kit::Label(card, "Carry more crates", Place::TopLeft(196, 132, 400, 56),
               {.size = 42, .color = Theme::kSoftInk, .align = TextAlign::Left});

    // The button and the "MAX" slab share this place, so the slab covers the button exactly when
    // it is shown.
    constexpr Placement kAction = Place::Right(32, 0, 300, 148);
    const Kit::ButtonParts buy = Kit::Button(card, "CarryBuy", "", kAction, {.icon = Art::Coin()});
    Image& done = Kit::Picture(card, Art::Slab(Tone::Mist), kAction);
    Kit::Label(done, "MAX", Place::Fill(0, 0, 0, Theme::kLip),
               {.size = Theme::kButtonText, .icon = Sprite::Icon("done")});
    // The panel is hidden when loading ends, so its free offer never begins.
    buy.object.AddComponent<RewardedUpgradeManager>();
    // The button gets the upgrade to sell, the label that shows the price, and the object to show
    // once nothing is left to buy. Its own text starts empty for that reason.
    auto& offer = buy.object.AddComponent<UpgradeButton>();
    offer._upgrade = Shared<YardContent>().carry;
    offer.UpgradeCost = buy.label;
    offer.maxText = done.GetObject();
    buy.button.Clicked.Add({&offer, &UpgradeButton::Upgrade});
    // Done last, after the components and their links are in place.
    card.GetObject().SetActive(false);
    return card.GetObject();
}

}  // namespace

void BuildHouseStation(const YardContext& yard) {
    Upgrade& upgrade = Shared<YardContent>().house;
    SceneObject& plot = ChildAt(yard.world, "House", kHouse);
    Inlay(plot, "Plot", RoundedTile(kPlotSize, 0.4f, 0.01f).Paint(Color::Hex(0xEBD39A)), {0, 0.01f, -0.1f});
    auto& house = plot.AddComponent<StaticObjectUpgrader>();
    house.ObjectLevels = HouseLevels();
    // The house is not spawned while the yard is being built but when loading starts. The level is
    // clamped, so an upgrade still at 0 shows the shed, level 1. The listener refers to `house`
    // and `upgrade` directly, so both must live as long as it can be called.
    On<GameLoadStarted>().AddListener(
        {house,
         [&house, &upgrade] { house.SpawnWithLevel(std::clamp(upgrade.GetCurrentLevel(), 1, upgrade.maxLevel)); }});

    // The coins fly to the front wall, 0.9 above the ground and 1.3 in front of the house's
    // middle.
    MoneyTaker& taker = BuildPayStation(yard, kBuildPad, {"BuildPad", "BUILD", "looks_4", Theme::kGreen}, upgrade,
                                        kHouse + Vector3(0, 0.9f, -1.3f));
    // Added after BuildPayStation has attached the purchase to the same event.
    taker.TargetReached.Add({&plot.AddComponent<UpgradeStaticObject>(), &UpgradeStaticObject::Upgrade});
}

void BuildSpeedStation(const YardContext& yard) {
    const Vector3 post = kSpeedPad + Vector3(1.3f, 0, 0.7f);
    Mesh sign = Drum(0.07f, 1, 0.5f * kUp, 0xFFFFFF, 8);
    // The pole ends at 1 and the tilted disc reaches down to about 0.87, so it hides the top of
    // the pole.
    sign.Add(Drum(0.46f, 0.1f, Vector3(0), 0x7A3FD9, 24).Rotate({-70, 0, 0}).Move({0, 1.3f, 0}));
    sign.Add(BoltMesh().Scale(Vector3(0.75f)).Move({0, 1.32f, -0.06f}));
    Stand(yard.world, "SpeedSign", sign.Share(), post, {.emission = 0.4f});
    // The target is the middle of the disc, 1.3 above the foot of the post, so the coins fly into
    // the sign.
    BuildPayStation(yard, kSpeedPad, {"SpeedPad", "SPEED", "directions_run", Theme::kGreen},
                    Shared<YardContent>().speed, post + 1.3f * kUp);
}

void BuildCarryStation(const YardContext& yard, UIManager& ui) {
    // This pad has no MoneyTaker, fill or medal. Standing on it opens the panel, and the purchase
    // is made with the button there.
    PlayerInteractionArea& zone = BuildPad(yard, kCarryPad, {"CarryPad", "CARRY", "layers", Theme::kPurple});
    const Color plus = Lerp(Theme::kPurple, kWhite, 0.25f);
    Mesh mark = RoundedTile({0.86f, 0.28f}, 0.1f, 0.01f).Add(RoundedTile({0.28f, 0.86f}, 0.1f, 0.01f));
    // Laid at 0.04, just above the plate, like the arrows on other pads.
    Inlay(zone.GetObject(), "Plus", mark.Paint(plus), kUp * 0.04f);
    auto& area = zone.GetObject().AddComponent<PlayerUpgradeArea>();
    zone.PlayerEnteredArea.Add({area, [&area] { area.ShowUpgradePanel(); }});
    zone.PlayerExitedArea.Add({area, [&area] { area.HideUpgradePanel(); }});
    // The zone's area is not given the panel here; it is registered with the UIManager alone, so
    // this line is needed for the station to have a panel.
    ui.PlayerUpgradePanel = BuildCarryPanel(yard);
}
