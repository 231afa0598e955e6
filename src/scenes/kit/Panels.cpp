/*
 * Builds the game's two kinds of window, pop-ups and sheets, from a dimmed backdrop with a paper
 * card on it. PopUp and Sheet both call Backdrop for the inactive root and then Panel for the
 * card, and each of the two gets its own Transition. What is added to a card later lies over what
 * is there already, so the order of the calls shapes the look. The parts returned are references
 * to scene objects, for the caller to fill and bind.
 */
#include <cmath>

#include "engine/canvas/Transition.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Loop.h"

using namespace engine;

namespace Kit {
namespace {

constexpr float kPanelRadius = 64;
// Pop-ups open by themselves, often under a player who is tapping the board. Long enough to see one and stop.
constexpr float kPopUpGrace = 0.8f;

SceneObject& Backdrop(Parent parent, std::string name) {
    SceneObject& root = Group(parent, std::move(name));
    root.SetActive(false);
    auto& dim = root.AddComponent<Image>();
    dim.color = Theme::kBackdrop;
    dim.blocksPointer = true;
    root.AddComponent<Transition>();
    return root;
}

SceneObject& Panel(SceneObject& backdrop, const Placement& place, float hiddenScale, Vector2 hiddenOffset) {
    SceneObject& panel = Group(backdrop, "Card", place);
    auto& transition = panel.AddComponent<Transition>();
    transition.hiddenScale = hiddenScale;
    transition.hiddenOffset = hiddenOffset;
    Card(panel, "Paper", Place::Fill()).sprite =
        Sprite::Box({.radius = kPanelRadius, .color = Theme::kPaper, .lip = 14, .lipColor = Color::Hex(0xC9CEEA)});
    return panel;
}

Text& Heading(Image& slab, std::string_view title, Tone tone, float side) {
    return Label(slab, title, Place::Fill(side, 8, side, 8 + Theme::kLip),
                 {.size = Theme::kTitleText, .color = Art::InkOn(tone)});
}

// A band that is notched at both ends.
float TailDistance(Vector2 point) {
    // The result is below 0 inside the band. Its ends run from x = 0.76 at mid-height to 0.99 at
    // the corners, where y is 0.42, and that cuts the notch. The 0.87 is about 1 / sqrt(1 + 0.55 *
    // 0.55), so the slanted edge measures distance on the scale of the straight one.
    const Vector2 folded = glm::abs(point);
    return std::max(folded.y - 0.42f, (folded.x - 0.76f - 0.55f * folded.y) * 0.87f);
}

// The band hides the paper's top corners. Its tails show from behind its ends, clear of the paper, as far as the
// narrowest screen allows.
Text& Ribbon(SceneObject& card, std::string_view title, const PopUpStyle& style) {
    constexpr float kTail = 230;
    constexpr float kTop = 8 - kTail / 2;
    // A tail ends at most 530 units from the card's middle: a width of 860 would allow 100 and so
    // gets the full 96, while a width of 900 gets 80.
    const float overhang = std::min(96.0f, 530 - style.width / 2);
    const Sprite tail = Sprite::Shape("ribbon tail", TailDistance);
    const Color shade = Lerp(Art::ColorOf(style.tone), Theme::kInk, 0.12f);
    for (const Placement& place :
         {Place::TopLeft(-overhang, kTop, kTail, kTail), Place::TopRight(-overhang, kTop, kTail, kTail)}) {
        // Panel has already added the paper, so the tail must move to index 0 to lie behind it.
        Picture(card, tail, place, shade).GetObject().SetSiblingIndex(0);
    }
    return Heading(Picture(card, Art::Slab(style.tone), Place::TopBand(-66, 152, -24)), title, style.tone, 56);
}

SceneObject& Hero(SceneObject& card, const PopUpStyle& style) {
    SceneObject& hero = Group(card, "Hero", Place::Top(0, 142, 300, 300));
    if (!style.showsHero) {
        return hero;
    }
    Image& rays = Picture(hero, Art::Rays(), Place::Fill(-100), Theme::kGold.WithAlpha(0.62f));
    Loop(rays.GetObject(), 24, [](Animator& self, float t) { self.GetTransform().SetLocalEuler({0, 0, -360 * t}); });
    if (style.hero) {
        Loop(Picture(hero, style.hero, Place::Fill(10)).GetObject(), 2.4f, [](Animator& self, float t) {
            self.GetTransform().SetLocalScale(Vector3(1 + 0.03f * std::sin(2 * kPi * t)));
        });
    }
    return hero;
}

}  // namespace

PopUpParts PopUp(Parent parent, std::string name, std::string_view title, const PopUpStyle& style) {
    SceneObject& root = Backdrop(parent, std::move(name));
    SceneObject& card = Panel(root, Place::Center(0, 10, style.width, style.height), 0.7f, {0, -60});
    card.GetComponent<Transition>()->graceTime = kPopUpGrace;
    // The hero is built before the ribbon, because its rays start 42 units below the card's top
    // and the band, which reaches down to 86, has to cover them.
    SceneObject& hero = Hero(card, style);
    return {root, card, Ribbon(card, title, style), hero};
}

engine::Button& CornerClose(Parent card, std::string name) {
    const ButtonParts close = IconButton(card, std::move(name), "close", Place::TopRight(-24, -222, 128, 140));
    close.face.sprite = Art::Slab(Tone::Paper, kPanelRadius);
    return close.button;
}

SheetParts Sheet(Parent parent, std::string name, std::string_view title, Tone tone, float height) {
    constexpr float kWidth = 1000;
    constexpr float kHeader = 160;
    // As high as the root less 364, and 26 lower than its middle, which leaves 208 units above and
    // 156 below.
    constexpr Placement kFullHeight{{0.5f, 0}, {0.5f, 1}, {0, -26}, {kWidth, -364}};

    SceneObject& root = Backdrop(parent, name);
    SceneObject& card =
        Panel(root, height > 0 ? Place::Center(0, kFullHeight.position.y, kWidth, height) : kFullHeight, 1, {0, -260});
    SceneObject& body = Group(card, "Body", Place::Fill(Theme::kMargin, kHeader + 26, Theme::kMargin, 40));
    // A little wider than the paper, so that no pale rim shows around it.
    Image& header = Picture(card, Art::Slab(tone, 52), Place::TopBand(-2, kHeader + 2, -8));
    const ButtonParts close = IconButton(header, std::move(name) + "Close", "close", Place::Right(22, 5, 128, 124));
    // The close button takes 22 + 128 = 150 units on the right. A margin of 164 clears it, and the
    // same on the left keeps the title centred.
    return {root, body, Heading(header, title, tone, 164), close.button, tone};
}

ButtonParts SheetButton(Parent parent, std::string name, const SheetParts& sheet, std::string icon,
                        const Placement& place) {
    const ButtonParts parts = IconButton(parent, std::move(name), std::move(icon), place);
    parts.label.color = Art::BrightOf(sheet.tone);
    // The sheet is const, but its title is a reference and can still be changed. A second button
    // for the same sheet replaces the icon.
    sheet.title.icon = parts.label.icon;
    return parts;
}

}  // namespace Kit
