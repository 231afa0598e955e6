/*
 * Builds the route of the goods and wires it with events. Crates made by a timer pile up in the
 * depot, the player carries them to the intake, a loader feeds them to the conveyor, and coins
 * gather in the tray for the player to collect. Two stacks hold back what feeds them through
 * StackAmountChanged: a full depot stops the harvest timer, and a tray at its limit disables the
 * loader. The piles are built first, since the harvest, the belt and the pads all hold on to them.
 */
#include "scenes/yard/Works.h"

#include "engine/core/Shared.h"
#include "engine/splines/Spline.h"
#include "scenes/common/SoundBank.h"
#include "scenes/kit/Kit.h"
#include "scenes/yard/Conveyor.h"
#include "scenes/yard/Goods.h"
#include "scenes/yard/Pads.h"
#include "scenes/yard/Toys.h"
#include "scenes/yard/YardContent.h"
#include "scenes/yard/YardPlan.h"
#include "stackkit/money/MoneyStackController.h"
#include "stackkit/money/MoneyStackTransporter.h"
#include "stackkit/production/ConvertableObject.h"
#include "stackkit/production/ProductionLineController.h"
#include "stackkit/production/ProductionLineEnd.h"
#include "stackkit/production/StackableLoaderToLine.h"
#include "stackkit/progress/ExecuteAfterSec.h"
#include "stackkit/progress/TimerIndicator.h"
#include "stackkit/stacks/StackHolders.h"
#include "stackkit/stacks/Stackable.h"
#include "stackkit/zones/PlayerInteractionArea.h"
#include "template/audio/AudioManager.h"

using namespace engine;
using namespace Toys;
using namespace Tolva::Packages;
using namespace YardPlan;

namespace {

constexpr float kPalletHeight = 0.18f;
// The belt pauses at this many coins, and the tray has room beyond it for all that is still under way.
constexpr int kFullTray = 90;
constexpr int kTrayCapacity = 1000;

struct Pile {
    const char* name;
    Vector3 at;
    // Across and deep.
    glm::ivec2 places;
    Vector3 spacing;
    int capacity;
    std::uint32_t color;
};

template <class Controller>
Controller& BuildPile(const YardContext& yard, const Pile& pile) {
    SceneObject& site = ChildAt(yard.world, pile.name, pile.at);
    const Vector2 pitch(pile.spacing.x, pile.spacing.z);
    const Vector2 size = Vector2(pile.places) * pitch + 0.22f;
    Mesh pallet = RoundedTile(size, 0.14f, kPalletHeight).Paint(Color::Hex(pile.color));
    // A paler inlay, 0.09 in from each edge. It is raised by its own thickness because a tile's
    // face lies at y = 0 and its body below.
    pallet.Add(
        RoundedTile(size - 0.18f, 0.08f, 0.01f).Move(kUp * 0.01f).Paint(Lerp(Color::Hex(pile.color), kWhite, 0.4f)));
    Stand(site, "Pallet", pallet.Share(), kUp * kPalletHeight);

    // Half the distance between the outermost items, which centres the pile on the pallet: 3
    // places across give one pitch, 2 give half a pitch.
    const Vector2 corner = Vector2(pile.places - 1) * pitch / 2.0f;
    SceneObject& object = ChildAt(site, "Stack", {corner.x, kPalletHeight, -corner.y});
    auto& stack = object.AddComponent<Stack>();
    stack.dimensions = {pile.places, 0};
    stack.Dimensions = {DimensionType::Width, DimensionType::Depth, DimensionType::Height};
    stack.spacing = pile.spacing;
    stack.capacity = pile.capacity;
    auto& controller = object.AddComponent<Controller>();
    controller.SetStack(stack);
    controller.iterate = true;
    site.AddComponent<MachineStack>().stackcontroller = controller;
    return controller;
}

struct Handover {
    // The direction of the transfer, as a method of the base transporter, so that one
    // BuildHandover serves crates and coins both ways.
    void (PlayerStackTransporter::*start)(Player&);
    StackItemType type;
    float interval;
    // Of the arrow on the pad.
    float heading;
};

// It runs for as long as the player is on the pad.
template <class Transporter>
Transporter& BuildHandover(const YardContext& yard, Vector3 at, const PadLook& look, const Handover& handover) {
    PlayerInteractionArea& pad = BuildPad(yard, at, look);
    pad.interactWhenMoving = true;
    AddArrow(pad, handover.heading, look.color);
    auto& transporter = pad.GetObject().AddComponent<Transporter>();
    transporter.acceptedTypes = {handover.type};
    transporter.TransferInterval = handover.interval;
    transporter.StackTransferred.Add({pad, [] { AudioManager::Instance()->PlaySound(SoundBank::kButtonClick, true); }});
    pad.PlayerEnteredArea.Add({&transporter, handover.start});
    // Entry and exit are a pair: one starts the transfer, the other ends it. The stack is not
    // known here, so the caller sets From or To on the returned transporter.
    pad.PlayerExitedArea.Add({&transporter, &StackTransporter::StopTransfer});
    return transporter;
}

void AddHarvestRing(const YardContext& yard, StackController& depot) {
    // BuildPile puts the controller on a child that is shifted to a corner of the pallet. Its
    // parent is the site in the middle, and the offset is measured from there.
    SceneObject& sign = Pin(yard, *depot.GetTransform().Parent(), {-1.45f, 0.5f, -0.2f}, Vector2(72));
    Kit::Picture(sign, Sprite::Circle(), Place::Fill());
    Kit::Icon(sign, "eco", Place::Fill(19), Theme::kGreen);
    Image& ring = Kit::ProgressRing(sign, Place::Fill(5), Theme::kLime);
    ring.fillAmount = 0;
    ring.GetObject().AddComponent<TimerIndicator>();
}

// The tree drops a crate whenever its timer runs out, and rests while the depot is full.
void AddHarvest(const YardContext& yard, StackController& depot) {
    auto& timer = yard.world.AddChild("Harvest").AddComponent<ExecuteAfterSec>();
    timer.executeAfterSec = Shared<YardContent>().crateSeconds;
    timer.StartCounter();
    // The crate template is copied into the handler, which runs long after this call; the timer
    // and the depot are captured by reference and must live as long as it can fire.
    timer.ExecuteOnComplete.Add({depot, [&timer, &depot, crate = yard.crate] {
                                     // Reset before adding, so that the stack's change handler
                                     // below has the last word on whether the timer runs.
                                     timer.ResetCounter();
                                     const Vector3 trunk = kAppleTree + 0.6f * kUp;
                                     depot.AddToStack(
                                         *Instantiate(crate, trunk, kNoRotation).GetComponent<Stackable>());
                                 }});
    Stack& stack = *depot.GetStack();
    stack.StackAmountChanged.Add({timer, [&timer, &stack] {
                                      // With room for 12 crates, the twelfth stops the timer, and
                                      // taking one away starts it again.
                                      if (stack.HasCapacity()) {
                                          timer.StartCounter();
                                      } else {
                                          timer.StopCounter();
                                      }
                                  }});
    AddHarvestRing(yard, depot);
}

void Connect(const Works& works, const Conveyor& conveyor) {
    auto& loader = works.intake.GetObject().AddComponent<StackableLoaderToLine>();
    loader.StackableStack = works.intake;
    loader.ProductionLine = conveyor.line;
    loader.UnloadingInterval = Shared<YardContent>().beltInterval;
    // A crate's worth is fixed as it leaves the intake, so a house upgrade counts for crates still
    // waiting there but not for those already on the belt.
    works.intake.ItemUnstacked.Add({loader, [](Stackable& crate) {
                                        crate.GetComponent<ConvertableObject>()->value =
                                            SaturateToInt(Shared<YardContent>().house.GetCurrentValue());
                                    }});
    conveyor.end.EndStack = works.tray;
    // Only the feeding stops: at 89 coins the loader is on, at 90 it is off, while crates already
    // past it go on to the press. The capacity of 1000 leaves 910 places for what they yield.
    works.tray.GetStack()->StackAmountChanged.Add(
        {loader, [&loader](int coins) { loader.SetEnabled(coins < kFullTray); }});
}

}  // namespace

Works BuildWorks(const YardContext& yard) {
    const Works works{
        .depot = BuildPile<StackController>(yard, {"Depot", kDepot, {2, 2}, kCrateSpacing, 12, 0xC98544}),
        .intake = BuildPile<StackController>(yard, {"Intake", kIntake, {2, 2}, kCrateSpacing, 16, 0x5573E6}),
        .tray = BuildPile<MoneyStackController>(yard, {"Tray", kTray, {3, 2}, kCoinSpacing, kTrayCapacity, 0xB8561C})};
    AddHarvest(yard, works.depot);
    Connect(works, BuildConveyor(yard));

    constexpr auto kToPlayer = &PlayerStackTransporter::StartTransferToPlayer;
    constexpr auto kFromPlayer = &PlayerStackTransporter::StartTransferFromPlayer;
    // Crates go by the item type None and coins by Money. Taking sets From and giving sets To; the
    // other end is the player. Coins pass three times as fast as crates, at an interval of 0.04
    // against 0.12.
    BuildHandover<PlayerStackTransporter>(yard, kPickUpPad, {"PickUpPad", "PICK UP", "looks_one", Theme::kRed},
                                          {kToPlayer, StackItemType::None, 0.12f, 180})
        .From = works.depot;
    BuildHandover<PlayerStackTransporter>(yard, kUnloadPad, {"UnloadPad", "UNLOAD", "looks_two", Theme::kBlue},
                                          {kFromPlayer, StackItemType::None, 0.12f, 270})
        .To = works.intake;
    BuildHandover<MoneyStackTransporter>(yard, kCollectPad, {"CollectPad", "COLLECT", "looks_3", Theme::kOrange},
                                         {kToPlayer, StackItemType::Money, 0.04f, 0})
        .From = works.tray;
    return works;
}
