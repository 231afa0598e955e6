// The pieces that every screen is put together from. Each function adds one child to `parent` and returns the part
// that the caller is likely to wire. A control's name is the one that play-throughs tap it by.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/PointerTrigger.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/core/SceneObject.h"
#include "scenes/kit/Art.h"
#include "scenes/kit/Place.h"
#include "scenes/kit/Theme.h"

namespace Kit {

using engine::Placement;

// An object, or any component of it.
struct Parent {
    Parent(engine::SceneObject& object) : object(object) {}                  // NOLINT(*-explicit-*)
    Parent(engine::Component& component) : object(component.GetObject()) {}  // NOLINT(*-explicit-*)

    engine::SceneObject& object;
};

// A new root object with a canvas.
engine::SceneObject& Screen(std::string name, int sortOrder = 0);
// A rectangle that shows nothing.
engine::SceneObject& Group(Parent parent, std::string name, const Placement& place = Place::Fill());
// Groups whose active children stand side by side, or one below the other, around the middle.
engine::SceneObject& Row(Parent parent, std::string name, const Placement& place, float spacing = Theme::kGap);
engine::SceneObject& Column(Parent parent, std::string name, const Placement& place, float spacing = Theme::kGap);
// A group whose children may be meshes or particle systems. Scale them up: a unit is a layout unit.
engine::SceneObject& ModelStand(Parent parent, std::string name, const Placement& place);

engine::Image& Picture(Parent parent, engine::Sprite sprite, const Placement& place, engine::Color color = {});
// `icon` names a symbol of the icon font.
engine::Image& Icon(Parent parent, std::string icon, const Placement& place, engine::Color color = Theme::kInk);
// Floating paper that takes the touches.
engine::Image& Card(Parent parent, std::string name, const Placement& place, float radius = Theme::kRadius);
// A flat, tinted patch on a card, such as a row of a list.
engine::Image& Well(Parent parent, std::string name, const Placement& place, engine::Color color = Theme::kMist);
// A red dot on the parent's top right corner that pops in when shown.
engine::SceneObject& Badge(Parent parent);

struct LabelStyle {
    float size = Theme::kBodyText;
    engine::Color color = Theme::kInk;
    engine::TextAlign align = engine::TextAlign::Center;
    bool wrap = false;
    // A dark line around the letters, for light text straight on the sky.
    bool outlined = false;
    // Before the text. Symbols take the text's colour, and art keeps its own.
    engine::Sprite icon;
};

// Shrinks to fit its box.
engine::Text& Label(Parent parent, std::string_view text, const Placement& place, const LabelStyle& style = {});

struct ButtonParts {
    engine::SceneObject& object;
    engine::Button& button;
    engine::Image& face;
    // Holds the icon too.
    engine::Text& label;
};

struct ButtonStyle {
    Tone tone = Tone::Green;
    engine::Sprite icon;
    float textSize = Theme::kButtonText;
};

// Turns any object, such as a card, into a button that pulses, clicks and is large enough for a finger.
engine::Button& MakePressable(Parent object);
// A raised button; grey while not interactable.
ButtonParts Button(Parent parent, std::string name, std::string_view label, const Placement& place,
                   const ButtonStyle& style = {});
// A raised button with only a symbol of the icon font.
ButtonParts IconButton(Parent parent, std::string name, std::string icon, const Placement& place,
                       Tone tone = Tone::Paper);
// Quiet text, for "No thanks".
ButtonParts LinkButton(Parent parent, std::string name, std::string_view label, const Placement& place);

// The default track suits the sky; on paper pass Theme::kTrack.
engine::Slider& ProgressBar(Parent parent, std::string name, const Placement& place, engine::Color fill = Theme::kGold,
                            engine::Color track = Theme::kInk.WithAlpha(0.35f));
// A ring to be emptied or filled through `fillAmount`.
engine::Image& ProgressRing(Parent parent, const Placement& place, engine::Color color = Theme::kGold);
engine::Slider& Slider(Parent parent, std::string name, const Placement& place);

// A switch, about 170 by 92. It only reports clicks: whoever owns the setting moves the slider between 0 and 1.
struct ToggleParts {
    engine::Button& button;
    engine::Slider& slider;
};
ToggleParts Toggle(Parent parent, std::string name, const Placement& place);

// Equal buttons named after their labels ("ShopTab"). A click lights its tab and shows the page of the same index,
// if one was given. The first starts lit.
std::vector<ButtonParts> Tabs(Parent parent, const std::vector<std::string>& labels, const Placement& place,
                              const std::vector<engine::SceneObject*>& pages = {});

// Add rows to `content` with Place::TopBand(0, height): they are stacked from the top.
struct ListParts {
    engine::ScrollView& view;
    engine::SceneObject& content;
};
ListParts ScrollList(Parent parent, std::string name, const Placement& place, float spacing = Theme::kGap);

// Pop-ups and sheets begin inactive, and move in and out whenever `root` is shown or hidden. A pop-up that comes by
// itself while the player is tapping lets the backdrop catch those taps for a moment.
struct PopUpParts {
    // Covers the screen with a dimmed backdrop that takes the touches.
    engine::SceneObject& root;
    // Put the content here. The ribbon takes the top 90 units, and the hero ends at kBelowHero.
    engine::SceneObject& card;
    engine::Text& title;
    // A square of 300 units in front of turning rays; put more art or a model stand in it.
    engine::SceneObject& hero;
};

struct PopUpStyle {
    Tone tone = Tone::Purple;
    engine::Sprite hero;
    float height = 1000;
    float width = 860;
    // Without it the card is free from the ribbon down.
    bool showsHero = true;
};

inline constexpr float kBelowHero = 490;
// Where a pop-up's message, its main button and its way out usually stand.
inline constexpr Placement kPopUpMessage = Place::Fill(56, kBelowHero, 56, 340);
inline constexpr Placement kPopUpAction = Place::Bottom(0, 164, 640, 156);
inline constexpr Placement kPopUpWayOut = Place::Bottom(0, 24, 480, 128);

PopUpParts PopUp(Parent parent, std::string name, std::string_view title, const PopUpStyle& style = {});
// A round button above a pop-up's top right corner, clear of the ribbon.
engine::Button& CornerClose(Parent card, std::string name);

struct SheetParts {
    engine::SceneObject& root;
    // The room under the title, inside the margins: 936 units wide and at least 1330 high on a full sheet.
    engine::SceneObject& body;
    engine::Text& title;
    // Named after the sheet ("ShopClose"). It does nothing until it is bound.
    engine::Button& close;
    Tone tone;
};

// What a full sheet measures on the shortest screen.
inline constexpr float kTallSheet = 1556;

// Fills the screen between the money and the banner, or is `height` units high in the middle of it.
SheetParts Sheet(Parent parent, std::string name, std::string_view title, Tone tone = Tone::Blue, float height = 0);
// A button for the sheet, not yet bound. Its symbol has the sheet's colour, and goes before the sheet's title too.
ButtonParts SheetButton(Parent parent, std::string name, const SheetParts& sheet, std::string icon,
                        const Placement& place);

}  // namespace Kit
