/*
 * Offers buttons that are there while they are asked for, built from ordinary canvas objects.
 * Button goes through Show to Widgets::Next, which hands out pooled widgets by call order;
 * OnLateUpdate then hides those that were not asked for and starts the count again. A click sets a
 * flag in the widget, and the next call that gets this widget reads and clears it. Since order and
 * not label ties a call to its widget, buttons should be asked for in a steady order.
 */
#include "engine/canvas/DebugGui.h"

#include <deque>
#include <limits>
#include <utility>

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Shared.h"
#include "engine/system/Screen.h"

namespace engine::DebugGui {
namespace {

// Ordinary canvas objects, handed out in the order in which a frame asks for them.
class Widgets final : public Component {
public:
    struct Widget {
        Ref<Image> background;
        Ref<Text> text;
        Ref<engine::Button> button;
        bool clicked = false;
    };

    Widget& Next() {
        GetComponent<Canvas>()->referenceSize = Screen::Size();
        if (used == widgets.size()) {
            Build(widgets.emplace_back());
        }
        return widgets[used++];
    }

    void OnLateUpdate() override {
        for (std::size_t i = 0; i < widgets.size(); ++i) {
            widgets[i].text->GetObject().SetActive(i < used);
        }
        used = 0;
    }

private:
    void Build(Widget& widget) {
        SceneObject& object = GetObject().AddChild("Widget");
        widget.background = object.AddComponent<Image>();
        widget.background->sprite = Sprite::Box({.radius = 8});
        widget.text = object.AddComponent<Text>();
        widget.button = object.AddComponent<engine::Button>();
        widget.button->Clicked.Add({this, [&widget] { widget.clicked = true; }});
    }

    // A deque leaves its elements in place when it grows at the end. The click handlers hold
    // references to them, which a growing vector would break.
    std::deque<Widget> widgets;
    std::size_t used = 0;
};

struct CurrentWidgets {
    Ref<Widgets> widgets;
};

Widgets::Widget& Show(const Area& area, std::string_view label, const Style& style) {
    Ref<Widgets>& widgets = Shared<CurrentWidgets>().widgets;
    if (!widgets) {
        SceneObject& root = SceneObject::Create("DebugGui");
        root.AddComponent<Canvas>().sortOrder = std::numeric_limits<int>::max();
        widgets = root.AddComponent<Widgets>();
    }
    Widgets::Widget& widget = widgets->Next();
    widget.text->GetObject().name = label;
    // Anchors and pivot sit at the top left corners and y runs upward, so an area 20 pixels below
    // the top gets a y of -20.
    widget.text->GetRect().SetPlacement({{0, 1}, {0, 1}, {area.left, -area.top}, {area.width, area.height}, {0, 1}});
    widget.text->SetText(label);
    widget.text->style.size = static_cast<float>(style.fontSize);
    widget.background->color = style.background;
    return widget;
}

}  // namespace

bool Button(const Area& area, std::string_view label, const Style& style) {
    return std::exchange(Show(area, label, style).clicked, false);
}

}  // namespace engine::DebugGui
