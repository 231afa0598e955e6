/*
 * Builds the Widgets canvas: a button that opens a sheet, a row in the sheet for each
 * demonstration, and a speech bubble that follows an object in the scene. BuildWidgetExhibit makes
 * empty rows and hands each to a function that attaches widgets and wires the row's buttons to
 * them. The click handlers are registered together with a component or object and refer to scene
 * objects, so nothing here is kept after building. Opening and closing share one lambda, which
 * changes the sheet, the sort order and the bubble together. A TrailRenderer has to be in the
 * scene beforehand, because the bubble takes its target from one.
 */
#include "scenes/workbench/WidgetExhibit.h"

#include <cmath>

#include "engine/graphics/Camera.h"
#include "engine/graphics/TrailRenderer.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Loop.h"
#include "ui/cloning/CanvasCloners.h"
#include "ui/widgets/AutoRotate.h"
#include "ui/widgets/ButtonAnimation.h"
#include "ui/widgets/CountDownController.h"
#include "ui/widgets/HandController.h"
#include "ui/widgets/SpeechBubbleController.h"
#include "ui/widgets/TextManager.h"
#include "ui/widgets/TextWobble.h"
#include "ui/widgets/UIOnObject.h"

using namespace engine;

namespace {

constexpr float kRowHeight = 160;
constexpr Placement kAction = Place::Right(16, 0, 300, 128);

// Runs one cloner at a time. Its camera has to go with it, or the second window would stay open.
class MirrorSwitch final : public Component {
public:
    template <class Cloner>
    void Start() {
        // While a cloner is held, a press on either mirror button does nothing, so changing from
        // one kind to the other takes a Stop in between. Stop does not clear the reference itself:
        // a later Start depends on it testing false once its object has been destroyed.
        if (cloner) {
            return;
        }
        // Stays alive to the end of the function, so it covers setting the canvas and the clone
        // list as well as adding the component.
        const BuildScope scope;
        cloner = SceneObject::Create("Mirror").AddComponent<Cloner>();
        cloner->OriginalCanvas = GetObject().GetComponentInParent<Canvas>();
        cloner->Clones = {{.active = true, .CameraDisplayIndex = 1, .CameraTag = "Mirror"}};
    }

    void Stop() const {
        if (cloner) {
            // The clone's camera is a child of the original camera, not of the Mirror object, so
            // destroying that object would not take it along. The lookup goes through the cloner
            // and therefore comes first.
            Destroy(cloner->OriginalCamera->GetObject().FindChild("CloneCamera1"));
            Destroy(cloner->GetObject());
        }
    }

private:
    // Held by its base type, so that one reference serves for both kinds that Start can create.
    Ref<CanvasClonerBase> cloner;
};

Image& AddRow(SceneObject& list) {
    return Kit::Well(list, "Row", Place::TopBand(0, kRowHeight));
}

Button& AddAction(Image& row, std::string name, std::string_view label, std::string icon,
                  const Placement& place = kAction) {
    return Kit::Button(row, std::move(name), label, place,
                       {.tone = Tone::Blue, .icon = Sprite::Icon(std::move(icon)), .textSize = Theme::kBodyText})
        .button;
}

void AddWobbles(Image& row) {
    using enum TextWobble::AnimationTarget;
    // The first entry spells out std::pair to give the list its element type, and the others
    // convert to it. The counter rises once per label, which puts the three in columns 0, 1 and 2
    // of 3.
    for (int column = 0;
         const auto& [target, text] : {std::pair{String, "By corner"}, {Word, "By word"}, {Character, "By letter"}}) {
        auto& wobble =
            Kit::Label(row, text, Place::Column(column++, 3), {.size = 52}).GetObject().AddComponent<TextWobble>();
        wobble.target = target;
        wobble.WobbleStrength = 3;
        wobble.HorizontalWobbleFactor = 3.3f;
        wobble.VerticalWobbleFactor = 2.5f;
    }
}

void AddCountDown(Image& row) {
    Image& ring = Kit::ProgressRing(row, Place::Left(24, 0, 120, 120), Theme::kBlue);
    auto& spin = Kit::Picture(ring, Art::Star(), Place::Fill(24)).GetObject().AddComponent<AutoRotate>();
    spin.active = true;
    spin.Rotation = {0, 0, -90};

    auto& countDown = row.GetObject().AddComponent<CountDownController>();
    countDown.countDownImage = ring;
    Text& status = Kit::Label(row, "Ready", Place::Left(176, 0, 400, 64), {.align = TextAlign::Left});
    AddAction(row, "StartTimer", "COUNT", "timer")
        .Clicked.Add({countDown, [&countDown, &status] {
                          status.SetText("Counting");
                          countDown.StartTimer(2, {status, [&status] { status.SetText("Time is up"); }});
                      }});
}

void AddFloatingText(Image& row) {
    auto& origin = Kit::Picture(row, Art::Coin(), Place::Left(24, 0, 120, 120)).GetTransform();
    Text& text = Kit::Label(row, "Floats and fades", Place::Left(176, 0, 400, 64), {.color = Theme::kGreen});
    auto& floater = text.GetObject().AddComponent<TextManager>();
    floater.text = text;
    AddAction(row, "FloatText", "FLOAT", "air")
        .Clicked.Add({floater, [&floater, &origin] {
                          // The colour is reset first because a press can come while the text is
                          // still partly faded from the last one. The same reset is handed to the
                          // fade as its callback.
                          floater.ResetColor();
                          floater.SetText("+100");
                          // The end point is 300 units to the right in the coin's own space,
                          // turned into a world position, so the distance scales with the canvas.
                          floater.MoveAnimation(origin.Position(), origin.TransformPoint({300, 0, 0}), 0.8f, 0);
                          floater.FadeColorAnimation(0.5f, {floater, &TextManager::ResetColor}, 0.5f);
                      }});
}

void AddRockingButton(Image& row) {
    Kit::Label(row, "Rocks until it is pressed", Place::Left(32, 0, 560, 64), {.align = TextAlign::Left});
    Button& button = AddAction(row, "Rock", "ROCK", "vibration");
    // The angle is 0, 4, 0 and -4 degrees at t = 0, 0.25, 0.5 and 0.75 and is back at 0 for t = 1,
    // so the loop closes without a jump.
    Kit::Loop(button, 0.8f, [](Animator& self, float t) {
        self.GetTransform().SetLocalEuler({0, 0, 4 * std::sin(2 * kPi * t)});
    });
    auto& animation = button.GetObject().AddComponent<ButtonAnimation>();
    button.Clicked.Add({animation, [&animation] {
                            // The animator's enabled state is itself the switch, so no separate
                            // flag can get out of step with it.
                            animation.buttonAnimator->IsEnabled() ? animation.StopAnimation()
                                                                  : animation.StartAnimation();
                        }});
}

void AddMirrorButtons(Image& row) {
    // The three buttons share this one switch, which is how the second mirror button knows that
    // the first is running.
    auto& mirror = row.GetObject().AddComponent<MirrorSwitch>();
    AddAction(row, "Mirror", "MIRROR", "flip", Place::Left(16, 0, 290, 128))
        .Clicked.Add({mirror, &MirrorSwitch::Start<CanvasCloner>});
    AddAction(row, "MirrorV2", "MIRROR V2", "flip_to_front", Place::Center(0, 0, 290, 128))
        .Clicked.Add({mirror, &MirrorSwitch::Start<CanvasClonerV2>});
    AddAction(row, "StopMirror", "STOP", "stop", Place::Right(16, 0, 290, 128))
        .Clicked.Add({mirror, &MirrorSwitch::Stop});
}

// It rides on the ball that swings between the springs, and says its next line when it is pressed.
UIOnObject& AddBubble(SceneObject& screen) {
    // The group has no size: it is just the point that follows the target, and the card hangs 70
    // units off it.
    auto& follower = Kit::Group(screen, "Follower", Place::Center(0, 0, 0, 0)).AddComponent<UIOnObject>();
    follower.target = FindFirst<TrailRenderer>()->GetObject();
    follower.offsetY = 0.6f;

    Image& card = Kit::Card(follower, "Bubble", Place::Center(0, 70, 240, 92));
    auto& bubble = card.GetObject().AddComponent<SpeechBubbleController>();
    // Must hold at least one line, since the label takes the front one and the index below is
    // taken modulo the size. With three lines, index 2 is followed by 0.
    bubble.speechList = {"Boing!", "Wheee!", "Again!"};
    bubble.speechText = Kit::Label(card, bubble.speechList.front(), Place::Fill(12));
    Kit::MakePressable(card).Clicked.Add({bubble, [&bubble] {
                                              bubble.speechIndex =
                                                  (bubble.speechIndex + 1) % static_cast<int>(bubble.speechList.size());
                                              bubble.ChangeText(bubble.speechList[bubble.speechIndex]);
                                          }});
    return follower;
}

void AddHand(SceneObject& parent) {
    Image& image = Kit::Icon(parent, "touch_app", Place::Center(0, 0, 140, 140), Theme::kCoral);
    auto& hand = image.GetObject().AddComponent<HandController>();
    hand.handObject = image;
    hand.followOffset = {0, -24, 0};
    hand.followMouse = true;
    hand.disableHand = true;
}

}  // namespace

void BuildWidgetExhibit() {
    SceneObject& screen = Kit::Screen("Widgets", -1);
    UIOnObject& bubble = AddBubble(screen);
    Button& open = Kit::IconButton(screen, "OpenWidgets", "widgets", Place::BottomRight(32, 400, 128, 128)).button;

    const Kit::SheetParts sheet = Kit::Sheet(screen, "Widgets", "WIDGETS", Tone::Green, 1120);
    SceneObject& list = Kit::Column(sheet.body, "Rows", Place::Fill(), 20);
    for (const auto fill : {AddWobbles, AddCountDown, AddFloatingText, AddRockingButton, AddMirrorButtons}) {
        fill(AddRow(list));
    }
    // A child of the sheet's root, so the hand appears and disappears with the sheet.
    AddHand(sheet.root);

    // The canvas comes to the front only with its sheet, so that the other exhibits' panels cover its button.
    const auto show = [&root = sheet.root, &bubble](bool shown) {
        root.SetActive(shown);
        root.GetComponentInParent<Canvas>()->sortOrder = shown ? 10 : -1;
        // The bubble is on the same canvas, which rises to 10 with the sheet, so it is hidden for
        // as long as the sheet is open.
        shown ? bubble.Hide() : bubble.Show();
    };
    // Both handlers hold a copy of the lambda, because the local one is gone when this function
    // returns.
    open.Clicked.Add({screen, [show] { show(true); }});
    sheet.close.Clicked.Add({screen, [show] { show(false); }});
}
