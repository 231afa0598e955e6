/*
 * Builds the canvas controls and counters and ties them to the player and the money. The play area
 * comes first, and the cards are added after it. Later changes arrive by events: a drag hides the
 * hint, loading and upgrades resize the player's stack, and a change of that stack moves the
 * warning. The player's _stackController must be set beforehand, because its Stack is looked up
 * while building, whereas StackCapacityUpgrade is read only once an event arrives.
 */
#include "scenes/yard/YardHud.h"

#include "economy/income/MoneyCounter.h"
#include "engine/canvas/Joystick.h"
#include "engine/canvas/PointerTrigger.h"
#include "engine/canvas/Transition.h"
#include "scenes/kit/Kit.h"
#include "scenes/yard/Pads.h"
#include "scenes/yard/Tracking.h"
#include "stackkit/player/CapacityCounter.h"
#include "stackkit/player/Player.h"
#include "template/UIManager.h"
#include "template/events/Events.h"
#include "template/upgrades/Upgrade.h"

using namespace engine;
using namespace Tolva::Packages;

namespace {

void BuildJoystick(const YardContext& yard) {
    SceneObject& area = Kit::Group(yard.hud, "PlayArea");
    Image& base = Kit::Picture(area, Sprite::Circle(), Place::Bottom(0, 70, 230, 230), Theme::kInk.WithAlpha(0.25f));
    Kit::Picture(base, Sprite::Ring(0.06f), Place::Fill(), kWhite.WithAlpha(0.85f));
    auto& joystick = area.AddComponent<Joystick>();
    joystick.base = base.GetTransform();
    joystick.knob =
        Kit::Picture(base, Art::Medal("open_with", Theme::kBlue), Place::Center(0, 0, 124, 124)).GetTransform();
    joystick.reach = 90;

    SceneObject& hint =
        Kit::Label(area, "Drag to walk", Place::Bottom(0, 8, 500, 60), {.color = kWhite, .outlined = true}).GetObject();
    hint.AddComponent<Transition>();
    // The trigger sits on the whole play area, so a drag anywhere in it puts the hint away; later
    // drags find it inactive.
    area.AddComponent<PointerTrigger>().Dragged.Add({hint, [&hint] { hint.SetActive(false); }});
}

struct Chip {
    Image& icon;
    Text& figure;
};

Chip AddChip(const YardContext& yard, const char* name, const Placement& place, Sprite icon) {
    Image& card = Kit::Card(yard.hud, name, place, 60);
    // Cards share the screen with the play area; a card that caught the pointer would keep a drag
    // begun on it from the joystick.
    card.blocksPointer = false;
    // The picture spans 16 to 108 from the left, so the figure's inset of 116 leaves a gap of 8.
    return {Kit::Picture(card, std::move(icon), Place::Left(16, 0, 92, 92)),
            Kit::Label(card, "0", Place::Fill(116, 10, 28, 10), {.size = 68})};
}

void BuildBalance(const YardContext& yard) {
    auto& counter = yard.managers.AddChild("MoneyCounter").AddComponent<MoneyCounter>();
    const Chip chip = AddChip(yard, "Money", Place::TopRight(32, 36, 340, 120), Art::Coin());
    counter.moneyText = chip.figure;
    counter.moneyIcon = chip.icon.GetTransform();
    counter.scaleConstantForAnimation = 1.15f;
    counter.moneyTextAnimationTime = 0.14f;
}

void BuildLoadCounter(const YardContext& yard, Player& player) {
    Text& text = AddChip(yard, "Load", Place::TopLeft(32, 36, 320, 120), Art::Medal("layers", Theme::kRed)).figure;
    auto& counter = text.GetObject().AddComponent<CapacityCounter>();
    counter.capacityText = text;
    counter.playerStack = player._stackController->GetComponent<Stack>();

    // From the start of loading on, so that the saved crates find room.
    const Handler<> resize{
        counter, [&counter, &player] {
            // The capacity goes in before the counter reads it, or the label would show the old
            // limit.
            counter.playerStack->SetStackCapacity(SaturateToInt(player.StackCapacityUpgrade->GetCurrentValue()));
            counter.ReadCapacity();
        }};
    On<GameLoadStarted>().AddListener(resize);
    On<Upgraded>().AddListener(resize);
}

SceneObject& BuildFullWarning(const YardContext& yard, Player& player) {
    SceneObject& pin = Pin(yard, player.GetTransform(), Vector3(0), {140, 60});
    // Just over the top crate.
    Stack& stack = *player._stackController->GetComponent<Stack>();
    // The pin starts with a zero offset and gets its height here: with a spacing of 0.3, six
    // crates give 2.3 + 1.8 = 4.1.
    stack.StackAmountChanged.Add({pin, [over = pin.GetComponentInParent<WorldPin>(), &stack](int crates) {
                                      over->offset.y = 2.3f + stack.spacing.y * static_cast<float>(crates);
                                  }});
    const BoxStyle pill{.radius = 30, .color = Theme::kInk, .border = 4, .borderColor = kWhite};
    SceneObject& warning = Kit::Picture(pin, Sprite::Box(pill), Place::Fill()).GetObject();
    Kit::Label(warning, "FULL", Place::Fill(4), {.size = Theme::kSmallText, .color = kWhite});
    warning.AddComponent<Transition>().hiddenScale = 0.4f;
    // Hidden until the stack is full. The pill is a child of the pin with a switch of its own,
    // since WorldPin sets its sign's activity anew in each late update.
    warning.SetActive(false);
    return warning;
}

}  // namespace

void BuildYardHud(const YardContext& yard, Player& player, UIManager& ui) {
    BuildJoystick(yard);
    BuildBalance(yard);
    BuildLoadCounter(yard, player);
    ui.CapacityWarning = BuildFullWarning(yard, player);
}
