#include <cmath>

#include "engine/canvas/Animator.h"
#include "engine/canvas/Transition.h"
#include "scenes/kit/Kit.h"

using namespace engine;

namespace Kit {
namespace {

constexpr float kPanelRadius = 64;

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
    Image& paper = Card(backdrop, "Card", place);
    paper.sprite =
        Sprite::Box({.radius = kPanelRadius, .color = Theme::kPaper, .lip = 14, .lipColor = Color::Hex(0xC9CEEA)});
    auto& transition = paper.GetObject().AddComponent<Transition>();
    transition.hiddenScale = hiddenScale;
    transition.hiddenOffset = hiddenOffset;
    return paper.GetObject();
}

Text& Heading(Image& slab, std::string_view title, Tone tone, float side) {
    return Label(slab, title, Place::Fill(side, 8, side, 8 + Theme::kLip),
                 {.size = Theme::kTitleText, .color = Art::InkOn(tone)});
}

// A band that is notched at both ends.
float TailDistance(Vector2 point) {
    const Vector2 folded = glm::abs(point);
    return std::max(folded.y - 0.42f, (folded.x - 0.76f - 0.55f * folded.y) * 0.87f);
}

Text& Ribbon(SceneObject& card, std::string_view title, Tone tone) {
    constexpr float kTail = 250;
    const Sprite tail = Sprite::Shape("ribbon tail", TailDistance);
    const Color shade = Lerp(Art::ColorOf(tone), Theme::kInk, 0.4f);
    SceneObject& ribbon = Group(card, "Ribbon", Place::TopBand(-62, 148, 56));
    Picture(ribbon, tail, Place::Left(-112, -24, kTail, kTail), shade);
    Picture(ribbon, tail, Place::Right(-112, -24, kTail, kTail), shade);
    return Heading(Picture(ribbon, Art::Slab(tone), Place::Fill()), title, tone, 36);
}

void Loop(SceneObject& object, float seconds, std::function<void(Animator&, float)> pose) {
    object.AddComponent<Animator>().clips = {{.duration = seconds, .loops = true, .pose = std::move(pose)}};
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
    SceneObject& hero = Hero(card, style);
    return {root, card, Ribbon(card, title, style.tone), hero};
}

engine::Button& CornerClose(Parent card, std::string name) {
    const ButtonParts close = IconButton(card, std::move(name), "close", Place::TopRight(-56, -180, 112, 120));
    close.face.sprite = Art::Slab(Tone::Paper, kPanelRadius);
    return close.button;
}

SheetParts Sheet(Parent parent, std::string name, std::string_view title, Tone tone, float height) {
    constexpr float kWidth = 1000;
    constexpr float kHeader = 160;
    constexpr Placement kFullHeight{{0.5f, 0}, {0.5f, 1}, {0, -26}, {kWidth, -364}};

    SceneObject& root = Backdrop(parent, name);
    SceneObject& card = Panel(root, height > 0 ? Place::Center(0, 0, kWidth, height) : kFullHeight, 1, {0, -260});
    SceneObject& body = Group(card, "Body", Place::Fill(Theme::kMargin, kHeader + 26, Theme::kMargin, 40));
    // A little wider than the paper, so that no pale rim shows around it.
    Image& header = Picture(card, Art::Slab(tone, 52), Place::TopBand(-2, kHeader + 2, -8));
    const ButtonParts close = IconButton(header, std::move(name) + "Close", "close", Place::Right(28, 4, 108, 112));
    return {root, body, Heading(header, title, tone, 150), close.button};
}

}  // namespace Kit
