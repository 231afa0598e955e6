/*
 * Sends presses, moves and releases of fingers to buttons, lists, sliders and triggers and counts
 * what they answer. The helpers feed the shared input state and then run a frame, in which the
 * controls get to see the change. Most tests share one click counter, which some use for other
 * events. Places for fingers are in pixels, sizes of controls in canvas units, 2 to a pixel.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/DebugGui.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/PointerTrigger.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Transition.h"
#include "support/CanvasTest.h"

using namespace engine;

namespace {

class CanvasPointerTest : public CanvasTest {
protected:
    Button& CountingButton(SceneObject& parent, const Placement& place = {.size = {200, 200}}) {
        auto& button = Put<Button>(parent, place);
        // Every button made here adds to the same counter, so a test with several of them checks
        // their sum.
        button.Clicked.Add({button, [this] { ++clicks; }});
        return button;
    }

    // A view of 400 units on content of 2000, scrolled to the top.
    ScrollView& List() {
        auto& view = Put<ScrollView>(Root(), {.size = {400, 400}});
        view.GetObject().AddComponent<Mask>();
        // The content hangs from the top edge and is as wide as the view. It can scroll by 2000 -
        // 400 = 1600 units.
        view.content = Put<Image>(view.GetObject(), {{0, 1}, {1, 1}, {0, 0}, {0, 2000}, {0.5f, 1}}).GetRect();
        return view;
    }

    void Press(Vector2 pixel, int finger = 0) {
        Shared<InputState>().Press(finger, pixel);
        Frame();
    }

    void Release(Vector2 pixel, int finger = 0) {
        Shared<InputState>().Release(finger, pixel);
        Frame();
    }

    void Drag(Vector2 from, Vector2 to) {
        Press(from);
        // Ten moves with a frame after each let a list see a drag with a speed, not a single jump.
        for (int step = 1; step <= 10; ++step) {
            Shared<InputState>().Move(0, Lerp(from, to, static_cast<float>(step) / 10));
            Frame();
        }
        Release(to);
    }

    int clicks = 0;
};

TEST_F(CanvasPointerTest, OnlyWhatBlocksKeepsATapFromTheButtonBehind) {
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> cover;
        // How many clicks the button behind the cover should get.
        int clicks;
    };
    const auto block = [](SceneObject& object) { object.AddComponent<Image>().blocksPointer = true; };
    // The cover is added after the button and so lies in front of it, unless a canvas gives it
    // another order. A grey button takes the tap without clicking, while a slider that cannot be
    // moved lets it by.
    const std::vector<Case> cases{
        {"a plain image", [](SceneObject& o) { o.AddComponent<Image>(); }, 1},
        {"a backdrop", block, 0},
        {"a hidden backdrop", [&](SceneObject& o) { block(o), o.SetActive(false); }, 1},
        {"a backdrop scaled to nothing", [&](SceneObject& o) { block(o), o.GetTransform().SetLocalScale(Vector3(0)); },
         1},
        {"a group that lets touches by",
         [&](SceneObject& o) { block(o), o.AddComponent<CanvasGroup>().takesPointer = false; }, 1},
        {"a grey button", [](SceneObject& o) { o.AddComponent<Button>().interactable = false; }, 0},
        {"a progress bar", [](SceneObject& o) { o.AddComponent<Slider>().interactable = false; }, 1},
        {"a canvas in front", [&](SceneObject& o) { block(o), o.AddComponent<Canvas>().sortOrder = 1; }, 0},
        {"a canvas behind", [&](SceneObject& o) { block(o), o.AddComponent<Canvas>().sortOrder = -1; }, 1},
        {"another display", [&](SceneObject& o) { block(o), o.AddComponent<Canvas>().targetDisplay = 1; }, 1},
    };
    CountingButton(Root());
    for (const Case& each : cases) {
        SceneObject& cover = Root().AddChild("Cover");
        each.cover(cover);
        clicks = 0;
        TapAt(kMiddle);
        EXPECT_EQ(clicks, each.clicks) << each.name;
        Destroy(cover);
        // Lets the destroyed cover go before the next one is tried.
        Frame();
    }
}

TEST_F(CanvasPointerTest, APressDoesNotClickOnceItsButtonIsOutOfReach) {
    const std::vector<std::function<void(Button&)>> mishaps{
        [](Button& button) { button.interactable = false; },
        [](Button& button) { button.GetObject().SetActive(false); },
        [](Button& button) { Destroy(button.GetObject()); },
        [](Button& button) {
            // 400 units are 200 pixels, while the button reaches 50 from its middle, so the finger
            // is no longer on it.
            button.GetRect().SetAnchoredPosition({400, 0});
        },
        [](Button& /*button*/) { Shared<InputState>().CancelAll(); },
        [this](Button& /*button*/) { Put<Image>(Root()).blocksPointer = true; },
    };
    for (const auto& mishap : mishaps) {
        Button& button = CountingButton(Root());
        Press(kMiddle);
        // Comes between press and release. The button may be gone after the next frame, so it is
        // not touched again.
        mishap(button);
        Frame();
        Release(kMiddle);
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(CanvasPointerTest, APanelThatComesByItselfUnderABusyFingerLetsItsTapsByForAMoment) {
    int behind = 0;
    Button& under = Put<Button>(Root());
    under.Clicked.Add({under, [&behind] { ++behind; }});
    SceneObject& panel = Root().AddChild("Panel");
    panel.AddComponent<Transition>().graceTime = 0.5f;
    CountingButton(panel);
    // The panel is already there and no finger has been busy, so the grace does not apply.
    TapAt(kMiddle);
    EXPECT_EQ(clicks, 1) << "shown to an idle finger";

    Button& opener = Put<Button>(Root(), {.position = {0, 400}});
    opener.Clicked.Add({opener, [&panel] { panel.SetActive(true); }});
    panel.SetActive(false);
    // The opener is 400 units above the middle, which is 480 + 200 = 680 pixels.
    TapAt({270, 680});
    TapAt(kMiddle);
    EXPECT_EQ(clicks, 2) << "opened by a click";

    panel.SetActive(false);
    // Makes the finger busy just before the panel appears without being asked for. This tap and
    // the next one both reach the button behind, hence the 2 below.
    TapAt(kMiddle);
    panel.SetActive(true);
    Frame();
    TapAt(kMiddle);
    // Pressed during the grace and let go after it: the panel did not hear it begin.
    Press(kMiddle);
    Frame(0.5f);
    Release(kMiddle);
    EXPECT_EQ(behind, 2);
    EXPECT_EQ(clicks, 2);

    TapAt(kMiddle);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(behind, 2);
}

TEST_F(CanvasPointerTest, TwoFingersCannotClaimTwiceFromAButtonThatHidesItself) {
    Button& button = CountingButton(Root());
    button.Clicked.Add({button, [&button] { button.GetObject().SetActive(false); }});
    Press(kMiddle, 0);
    Press(kMiddle, 1);
    // Sent without a frame, so that both releases arrive in the same one. The first click hides
    // the button, and the second finger must then find nothing to click.
    Shared<InputState>().Release(0, kMiddle);
    Release(kMiddle, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasPointerTest, ATriggerHearsTheReleaseWhereverItHappensWhileAnotherFingerClicks) {
    std::string heard;
    auto& area = Put<PointerTrigger>(Root(), kEverything);
    area.Pressed.Add({area, [&heard] { heard += "down "; }});
    area.Released.Add({area, [&heard] { heard += "up "; }});
    CountingButton(Root());

    // Finger 1 starts on the area beside the button and is let go over it. The release belongs to
    // the area, where the press was, and the button counts just the tap of the other finger.
    Press({20, 20}, 1);
    TapAt(kMiddle);
    Release(kMiddle, 1);

    EXPECT_EQ(heard, "down up ");
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasPointerTest, AThrowingHandlerLeavesTheControlsWorking) {
    Button& button = CountingButton(Root());
    button.Clicked.Add({button, [] { throw std::runtime_error("broken"); }});
    TapAt(kMiddle);
    TapAt(kMiddle);
    EXPECT_EQ(clicks, 2);
    // One for each tap. The counting handler was added first and has run by the time the other one
    // throws.
    expectedFailures = 2;
}

TEST_F(CanvasPointerTest, ASmallButtonIsAsLargeAsItsReach) {
    CountingButton(Root(), {.size = {40, 40}}).minimumReach = 128;
    // The reach of 128 units is 64 pixels, 32 to each side: 31 hits and 33 misses, though the
    // button itself ends at 10.
    TapAt(kMiddle + Vector2(31, 0));
    TapAt(kMiddle + Vector2(33, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasPointerTest, ADragFromAButtonScrollsItsListButATremblingTapClicks) {
    ScrollView& view = List();
    CountingButton(view.content->GetObject(), kEverything);

    // 4 pixels are too few to count as a drag, so the button clicks and the list stays put.
    Drag(kMiddle, kMiddle + Vector2(0, 4));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(view.content->AnchoredPosition().y, 0);

    Drag(kMiddle - Vector2(0, 50), kMiddle + Vector2(0, 50));
    const float atRelease = view.content->AnchoredPosition().y;
    // The finger moved 100 pixels, or 200 units. The list may lag a little, as a drag is
    // recognised only after some way.
    EXPECT_NEAR(atRelease, 200, 25);
    Wait(3);
    EXPECT_GT(view.content->AnchoredPosition().y, atRelease + 100);

    // The view ends 100 pixels below the middle, so this point is on the button but outside the
    // mask.
    TapAt(kMiddle - Vector2(0, 150));
    EXPECT_EQ(clicks, 1) << "neither the drag nor a tap on the masked part clicks";
}

TEST_F(CanvasPointerTest, AListComesToRestAtItsEnds) {
    ScrollView& view = List();
    Drag(kMiddle, kMiddle - Vector2(0, 300));
    // Pulled down from the top, the content gives way past its end and has to spring back by
    // itself.
    EXPECT_LT(view.content->AnchoredPosition().y, -20);
    Wait(1);
    EXPECT_NEAR(view.content->AnchoredPosition().y, 0, 0.01);

    Shared<InputState>().TurnWheel(-50, kMiddle);
    Frame();
    EXPECT_NEAR(view.content->AnchoredPosition().y, 1600, 0.01);

    // 1 is the top of the list, so 0.75 is a quarter of the way down: 0.25 * 1600 = 400.
    view.SetNormalizedPosition({0, 0.75f});
    EXPECT_NEAR(view.content->AnchoredPosition().y, 400, 0.01);
}

TEST_F(CanvasPointerTest, ASliderFollowsTheFingerAndStopsAtItsEnds) {
    auto& slider = Put<Slider>(Root(), {.size = {400, 100}});
    slider.fill = Put<Image>(slider.GetObject(), kEverything).GetRect();
    slider.Released.Add({slider, [this] { ++clicks; }});

    // The slider is 200 pixels wide, so 50 right of its middle is 150 / 200 = 0.75, and the fill
    // is 0.75 * 400 = 300 units.
    TapAt(kMiddle + Vector2(50, 0));
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    EXPECT_FLOAT_EQ(slider.fill->Size().x, 300);

    // Ends far below the slider as well as left of it. It keeps following and still reports the
    // release, the second after that of the tap.
    Drag(kMiddle, {0, 0});
    EXPECT_EQ(slider.Value(), 0);
    EXPECT_EQ(clicks, 2);
}

TEST_F(CanvasPointerTest, AReachableControlNamesAPointThatHitsIt) {
    CountingButton(Root(), {.size = {50, 50}});
    CountingButton(Root(), {.position = {0, 2000}});
    const Button& partlyCovered = CountingButton(Root(), {.position = {40, 0}});
    // Reaches 60 units each way: it hides the first button whole and the middle of the third, at
    // 40, but not that one's right side. The point named must therefore not be the middle.
    Put<Image>(Root(), {.size = {120, 120}}).blocksPointer = true;

    const std::vector<ReachableControl> controls = Canvases::ReachableControls();
    ASSERT_EQ(controls.size(), 1U);
    EXPECT_EQ(controls[0].object, &partlyCovered.GetObject());
    TapAt(controls[0].point);
    EXPECT_EQ(clicks, 1);
}

class DebugScreen final : public Component {
public:
    int presses = 0;

    // The button lasts only while it is asked for in each update, and the call itself returns the
    // press.
    void OnUpdate() override { presses += DebugGui::Button({0, 0, 200, 50}, "Go") ? 1 : 0; }
};

TEST_F(CanvasPointerTest, ADebugButtonAnswersOnceAndGoesWhenNoLongerAskedFor) {
    auto& screen = Add<DebugScreen>();
    Frame();
    // The rectangle is measured from the top of the screen, the finger from the bottom: 960 - 940
    // = 20, within its height of 50.
    TapAt({100, 940});
    Wait(0.1f);
    EXPECT_EQ(screen.presses, 1);
    EXPECT_THAT(Canvases::VisibleTexts(), testing::ElementsAre("Go"));

    screen.SetEnabled(false);
    Frame();
    EXPECT_THAT(Canvases::VisibleTexts(), testing::IsEmpty());
}

}  // namespace
