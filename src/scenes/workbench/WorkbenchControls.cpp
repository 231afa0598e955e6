/*
 * Builds the Controls canvas with a tap counter, a card of dials, a pop-up and a sheet with two
 * tabbed pages. BuildWorkbenchControls makes the screen and passes it to the builders. BuildPopUp
 * and BuildSheet wire their own ways of closing and return their root, which ShowOnClick then ties
 * to the button that opens it. The panels are built once and afterwards only switched on and off.
 */
#include "scenes/workbench/WorkbenchControls.h"

#include <array>

#include <fmt/format.h>

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/ShineEffect.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Shapes.h"
#include "scenes/kit/Kit.h"

using namespace engine;

namespace {

constexpr std::array kColors{Theme::kCoral, Theme::kGold, Theme::kLime, Theme::kBlue, Theme::kPurple};

class TapCounter final : public Component {
public:
    // Has to be set before the first click, which writes to it unchecked.
    Ref<Text> display;

    // Counts before it writes, so the first press turns the label's initial 0 into 1.
    void Count() { display->SetText(fmt::format("Taps: {}", ++taps)); }

private:
    int taps = 0;
};

// Registers the handler with the panel, not the button, and copies the flag, so the same helper
// serves for opening and for closing.
void ShowOnClick(Button& button, SceneObject& panel, bool shown) {
    button.Clicked.Add({panel, [&panel, shown] { panel.SetActive(shown); }});
}

void BuildCounter(SceneObject& screen) {
    auto& counter = screen.AddComponent<TapCounter>();
    Image& card = Kit::Card(screen, "Counter", Place::Top(0, 32, 520, 150));
    counter.display = Kit::Label(card, "Taps: 0", Place::Fill(24), {.size = Theme::kHugeText, .icon = Art::Coin()});

    SceneObject& buttons = Kit::Group(screen, "Buttons", Place::Bottom(0, 40, 1016, 140));
    const auto count =
        Kit::Button(buttons, "Count", "COUNT", Place::Column(0, 2, 24), {.icon = Sprite::Icon("add_circle")});
    count.button.Clicked.Add({counter, &TapCounter::Count});
    count.object.AddComponent<ShineEffect>();
    Kit::Button(buttons, "Locked", "LOCKED", Place::Column(1, 2, 24), {.icon = Sprite::Icon("lock")})
        .button.interactable = false;
}

void BuildDials(SceneObject& screen) {
    Slider& bar = Kit::ProgressBar(screen, "Bar", Place::Top(0, 214, 696, 60));
    Kit::Label(screen, "Workbench", Place::Top(0, 284, 696, 56), {.color = kWhite, .outlined = true});

    Image& card = Kit::Card(screen, "Dials", Place::Bottom(0, 210, 1016, 160));
    Image& ring = Kit::ProgressRing(card, Place::Left(28, 0, 108, 108));
    Kit::Picture(ring, Art::Star(), Place::Fill(22));
    // The insets clear the neighbours: the ring ends at 28 + 108 = 136 from the left, the switch
    // begins at 32 + 170 = 202 from the right.
    Slider& level = Kit::Slider(card, "Level", Place::Fill(170, 0, 230, 0));
    level.ValueChanged.Add({bar, &Slider::SetValue});
    level.ValueChanged.Add({ring, [&ring](float value) { ring.fillAmount = value; }});
    // Set after both listeners are added, so that the starting value can reach the bar and the
    // ring. Set earlier, it would leave them where they were.
    level.SetValue(0.65f);

    const auto toggle = Kit::Toggle(card, "Switch", Place::Right(32, 0, 170, 92));
    toggle.button.Clicked.Add({toggle.slider, [&knob = toggle.slider] {
                                   // Taking 1 - value flips the switch only from one of its ends:
                                   // 0 gives 1, but a knob caught at 0.3 would be sent to 0.7. A
                                   // tween still running is therefore ended before the value is
                                   // read.
                                   Tweens::Kill(knob, true);
                                   Tweens::SliderValue(knob, 1 - knob.Value(), 0.2f);
                               }});
}

// The claim, the refusal and the corner cross all do the same thing: they hide the root, which
// stays built for the next opening.
SceneObject& BuildPopUp(SceneObject& screen) {
    const auto popUp = Kit::PopUp(screen, "Gift", "A SMALL GIFT", {.hero = Art::CoinPile()});
    Kit::Label(popUp.card, "Long texts wrap, shrink to fit their box and can be <color=green>coloured</color>.",
               Kit::kPopUpMessage, {.wrap = true});
    ShowOnClick(Kit::Button(popUp.card, "GiftClaim", "CLAIM", Kit::kPopUpAction, {.icon = Art::AdMark()}).button,
                popUp.root, false);
    ShowOnClick(Kit::LinkButton(popUp.card, "GiftDecline", "No thanks", Kit::kPopUpWayOut).button, popUp.root, false);
    ShowOnClick(Kit::CornerClose(popUp.card, "GiftClose"), popUp.root, false);
    return popUp.root;
}

// Rows are numbered from 1 while the index starts at 0. The mesh is passed in so that the rows
// share one.
void BuildRow(SceneObject& list, std::size_t index, const MeshPtr& ball) {
    Image& row = Kit::Well(list, "Row", Place::TopBand(0, 220));
    const std::string name = fmt::format("Row{}", index + 1);
    Kit::Label(row, fmt::format("Row {}", index + 1), Place::TopLeft(32, 20, 500, 56), {.align = TextAlign::Left});
    Kit::Picture(row, Art::Ball(kColors.at(index % kColors.size())), Place::BottomLeft(32, 28, 104, 104));
    SceneObject& stand = Kit::ModelStand(row, "Model", Place::BottomLeft(152, 28, 104, 104));
    // The model takes the colour after the picture's. At index 4 the picture has the fifth colour
    // and the model, with 5 % 5 = 0, the first. The scale matches the stand's 104 units.
    AddModel(stand, "Ball", ball, {.color = kColors.at((index + 1) % kColors.size()), .gloss = 1})
        .GetTransform()
        .SetLocalScale(Vector3(104));
    Kit::Button(row, name, "250", Place::Right(28, 0, 300, 128), {Tone::Green, Art::Coin()});
}

void BuildGallery(SceneObject& page) {
    const std::array art{Art::Coin(), Art::Ticket(), Art::Star(), Art::Medal("bolt", Theme::kPurple)};
    SceneObject& shelf = Kit::Row(page, "Shelf", Place::TopBand(0, 260));
    for (const Sprite& sprite : art) {
        Image& well = Kit::Well(shelf, "Piece", Place::Center(0, 0, 216, 216));
        Kit::Picture(well, sprite, Place::Fill(28));
        // Added after the picture and without its inset of 28, so the frame runs round the edge of
        // the whole well.
        Kit::Picture(well, Art::Frame(8), Place::Fill(), Theme::kBlue);
    }
}

SceneObject& BuildSheet(SceneObject& screen) {
    const auto sheet = Kit::Sheet(screen, "Samples", "SAMPLES");
    ShowOnClick(sheet.close, sheet.root, false);

    // Both pages use this place. The 140 at the top leaves room for the tab band of 128 and a gap
    // of 12.
    constexpr Placement kPage = Place::Fill(0, 140, 0, 0);
    const auto list = Kit::ScrollList(sheet.body, "List", kPage);
    const MeshPtr ball = Shapes::Ball();
    for (std::size_t index = 0; index < 12; ++index) {
        BuildRow(list.content, index, ball);
    }
    SceneObject& gallery = Kit::Group(sheet.body, "Gallery", kPage);
    BuildGallery(gallery);
    // Titles and pages are matched by position, so both lists need the same order.
    Kit::Tabs(sheet.body, {"List", "Art"}, Place::TopBand(0, 128), {&list.view.GetObject(), &gallery});
    return sheet.root;
}

}  // namespace

void BuildWorkbenchControls() {
    SceneObject& screen = Kit::Screen("Controls");
    BuildCounter(screen);
    BuildDials(screen);
    const auto gift = Kit::IconButton(screen, "OpenGift", "redeem", Place::TopLeft(32, 44, 128, 128));
    const auto samples = Kit::IconButton(screen, "OpenSamples", "palette", Place::TopRight(32, 44, 128, 128));
    Kit::Badge(gift.object);
    ShowOnClick(gift.button, BuildPopUp(screen), true);
    ShowOnClick(samples.button, BuildSheet(screen), true);
}
