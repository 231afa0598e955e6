/*
 * Builds the plain pieces of a canvas: roots, groups, rows, pictures, labels and scrolling lists.
 * Below a root, an element starts as a Group, which places its rectangle before the caller adds an
 * image, text or layout to it. Builders return the object or the component that callers most often
 * go on to adjust.
 */
#include "engine/canvas/LineLayout.h"
#include "engine/canvas/Transition.h"
#include "scenes/kit/Kit.h"

using namespace engine;

namespace Kit {
namespace {

// Returns the group it was given, so Row and Column can build, lay out and return in one
// expression.
SceneObject& Line(SceneObject& group, LineLayout::Direction direction, float spacing) {
    auto& layout = group.AddComponent<LineLayout>();
    layout.direction = direction;
    layout.spacing = spacing;
    return group;
}

Image& NamedPicture(Parent parent, std::string name, Sprite sprite, const Placement& place, Color color = {}) {
    auto& image = Group(parent, std::move(name), place).AddComponent<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    return image;
}

}  // namespace

SceneObject& Screen(std::string name, int sortOrder) {
    SceneObject& root = SceneObject::Create(std::move(name));
    root.AddComponent<Canvas>().sortOrder = sortOrder;
    return root;
}

SceneObject& Group(Parent parent, std::string name, const Placement& place) {
    SceneObject& group = parent.object.AddChild(std::move(name));
    group.AddComponent<RectTransform>().SetPlacement(place);
    return group;
}

SceneObject& Row(Parent parent, std::string name, const Placement& place, float spacing) {
    return Line(Group(parent, std::move(name), place), LineLayout::Direction::Row, spacing);
}

SceneObject& Column(Parent parent, std::string name, const Placement& place, float spacing) {
    return Line(Group(parent, std::move(name), place), LineLayout::Direction::Column, spacing);
}

SceneObject& ModelStand(Parent parent, std::string name, const Placement& place) {
    return Group(parent, std::move(name), place).AddComponent<CanvasModel>().GetObject();
}

Image& Picture(Parent parent, Sprite sprite, const Placement& place, Color color) {
    return NamedPicture(parent, "Picture", std::move(sprite), place, color);
}

Image& Icon(Parent parent, std::string icon, const Placement& place, Color color) {
    return NamedPicture(parent, "Icon", Sprite::Icon(std::move(icon)), place, color);
}

Image& Card(Parent parent, std::string name, const Placement& place, float radius) {
    Image& card = NamedPicture(parent, std::move(name), Art::Card(radius), place);
    // Presses on the card stop here instead of reaching what lies behind it.
    card.blocksPointer = true;
    return card;
}

Image& Well(Parent parent, std::string name, const Placement& place, Color color) {
    return NamedPicture(parent, std::move(name), Art::Rounded(), place, color);
}

SceneObject& Badge(Parent parent) {
    // The ball covers 0.76 of the white circle, which leaves a white rim around it.
    const Sprite dot = Sprite::Layers({{Sprite::Circle()}, {Art::Ball(Theme::kCoral), kWhite, 0.76f}});
    SceneObject& badge = NamedPicture(parent, "Badge", dot, Place::TopRight(-12, -12, 50, 50)).GetObject();
    auto& transition = badge.AddComponent<Transition>();
    // Hidden means shrunk to nothing, and with no leave time the badge vanishes at once.
    transition.hiddenScale = 0;
    transition.leaveTime = 0;
    return badge;
}

Text& Label(Parent parent, std::string_view text, const Placement& place, const LabelStyle& style) {
    auto& label = Group(parent, "Label", place).AddComponent<Text>();
    label.SetText(text);
    // Text may shrink to a third of its size to fit: 48 can go down to 16.
    label.style = {.size = style.size, .minSize = style.size / 3, .align = style.align, .wrap = style.wrap};
    label.color = style.color;
    label.icon = style.icon;
    if (style.outlined) {
        label.outline = 0.11f;
        // Outlined text needs no shadow. Plain white text gets a soft one to stand out on bright
        // faces, and text in other colours gets neither.
        label.outlineColor = Theme::kInk;
    } else if (style.color == kWhite) {
        label.shadowColor = Theme::kInk.WithAlpha(0.35f);
    }
    return label;
}

ListParts ScrollList(Parent parent, std::string name, const Placement& place, float spacing) {
    SceneObject& frame = Group(parent, std::move(name), place);
    // The mask belongs on the frame, which stays put, so that it clips the content moving beneath
    // it.
    frame.AddComponent<Mask>();
    auto& view = frame.AddComponent<ScrollView>();

    // Anchored along the top edge with its pivot there too, so the list grows downward as rows are
    // added. Its height starts at zero and comes from fitsContent.
    SceneObject& content = Column(frame, "Content", {{0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1}}, spacing);
    const Ref<LineLayout> layout = content.GetComponent<LineLayout>();
    layout->fitsContent = true;
    // Half a gap at the ends: a spacing of 24 gives a padding of 12.
    layout->padding = spacing / 2;
    view.content = RectTransform::Of(content);
    return {view, content};
}

}  // namespace Kit
