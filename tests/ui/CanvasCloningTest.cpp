/*
 * Cloners copy the elements of a canvas to a canvas for another display, and these tests check
 * when clones appear, follow their original and go away. Mirror sets up a cloner with one inactive
 * and one active target, and CloneCount is the main measure of what a build did. Changes to an
 * original need a frame, and its destruction a short wait, before the clones are looked at. The
 * last test runs the whole Workbench and compares the pixels of both displays.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "platform/gl/GlRenderer.h"
#include "support/CanvasTest.h"
#include "support/PlayTest.h"
#include "ui/cloning/CanvasCloners.h"
#include "ui/cloning/ClonedCanvasElement.h"
#include "ui/cloning/OriginalCanvasElement.h"

using namespace engine;

namespace {

class CanvasCloningTest : public CanvasTest {
protected:
    CanvasCloningTest() { Add<Camera>(); }

    template <class Cloner>
    Cloner& Mirror(SceneObject& holder = SceneObject::Create("Mirror")) {
        // Lives until the return, so it spans both adding the cloner and filling `Clones`. The
        // first test counts clones straight after this call, without a frame.
        const BuildScope scope;
        auto& cloner = holder.AddComponent<Cloner>();
        // Only the second target is active. The first must stay without a canvas, which shows that
        // inactive targets are skipped.
        cloner.Clones = {{.CameraDisplayIndex = 1}, {.active = true, .CameraDisplayIndex = 2, .CameraTag = "Side"}};
        return cloner;
    }

    // Inactive clones count as well, so a drop in the number means that clones were removed and
    // not merely switched off.
    static std::size_t CloneCount() { return FindAll<ClonedCanvasElement>(Inactive::Include).size(); }
};

TEST_F(CanvasCloningTest, ABuildReusesItsCameraAndCanvasAndAddsClones) {
    Put<Text>(Put<Button>(Root()).GetObject());
    auto& cloner = Mirror<CanvasCloner>();
    EXPECT_EQ(CloneCount(), 2U);
    Put<Text>(Root());
    Frame();
    // The new text causes another build, which clones all three elements beside the two clones
    // already there: 2 + 3 = 5.
    EXPECT_EQ(CloneCount(), 5U);

    const auto cameras = FindAll<Camera>();
    // One camera is the fixture's own, so two builds made a single clone camera between them. Its
    // number is the index of the active target.
    ASSERT_EQ(cameras.size(), 2U);
    EXPECT_EQ(cameras[1]->GetObject().name, "CloneCamera1");
    EXPECT_EQ(cameras[1]->GetObject().tag, "Side");
    EXPECT_EQ(FindAll<Canvas>().size(), 2U);
    EXPECT_FALSE(cloner.Clones[0].CloneCanvas);
    EXPECT_EQ(cloner.Clones[1].CloneCanvas->targetDisplay, 2);
}

TEST_F(CanvasCloningTest, AClonesLifeFollowsItsOriginal) {
    Button& button = Put<Button>(Root());
    Text& text = Put<Text>(button.GetObject());
    // Inactive while the cloner is built, so its clone has to come later, when the text is
    // switched on.
    text.GetObject().SetActive(false);
    const SceneObject& mirror = Mirror<CanvasCloner>().GetObject();
    text.GetObject().SetActive(true);
    text.SetText("Hello");
    button.interactable = false;
    Frame();
    EXPECT_EQ(mirror.GetComponentInChildren<Text>()->GetText(), "Hello");
    EXPECT_FALSE(mirror.GetComponentInChildren<Button>()->interactable);

    text.GetObject().SetActive(false);
    Frame();
    // Switching the text off takes its clone away, and only the button's is left.
    EXPECT_EQ(CloneCount(), 1U);
    Destroy(Root());
    Wait(0.1f);
    EXPECT_EQ(CloneCount(), 0U);
}

TEST_F(CanvasCloningTest, TheSecondClonerHeedsALimit) {
    auto& limited = Put<OriginalCanvasElement>(Root());
    limited.canCloneTwice = false;
    // The original may be cloned once, and that limit has to hold through the direct call to Setup
    // below.
    limited.CloneNum = 1;
    Put<Text>(limited.GetObject());
    auto& cloner = Mirror<CanvasClonerV2>();
    cloner.Setup();
    EXPECT_EQ(CloneCount(), 2U);
    EXPECT_TRUE(limited.IsCanvasContain(*cloner.Clones[1].CloneCanvas));
}

TEST_F(CanvasCloningTest, NoCanvasBuildsNothingAndAClonerInsideItsCanvasComesToAnEnd) {
    // Root has not been called yet in this test, so there is no canvas to copy and no clone camera
    // is made either.
    Mirror<CanvasCloner>();
    Wait(0.1f);
    EXPECT_EQ(FindAll<Camera>().size(), 1U);

    // Here the cloner sits inside the canvas it copies, where each build could find the result of
    // the last one and go on for ever. The count has to settle at 1.
    Mirror<CanvasCloner>(Root().AddChild("Inside"));
    Wait(0.1f);
    EXPECT_EQ(CloneCount(), 1U);
}

using MirrorTest = PlayTest;

TEST_F(MirrorTest, TheSecondDisplayShowsTheSamePanel) {
    settings.game.scene = "Workbench";
    Play("tap OpenWidgets\nwait 0.5\ntap Mirror\ntap StartTimer\nwait 1");
    ASSERT_EQ(Graphics::DisplaysInUse(), 2);

    const glm::ivec2 size = Screen::Size();
    // Draws one display and reads its pixels back before the next draw.
    const auto draw = [&](int display) {
        DrawList list;
        Canvases::Draw(list, display);
        Graphics::Draw(Game().Renderer(), display, size.x, size.y, list);
        return Game().Renderer().ReadPixels();
    };
    const Texture first = draw(0);
    const Texture second = draw(1);
    // Inside the sheet, only the wobbling letters and the turning star may differ.
    int differing = 0;
    // Compares the middle half of the height and the middle 80 percent of the width, by the red
    // channel alone.
    for (int y = size.y / 4; y < size.y * 3 / 4; ++y) {
        for (int x = size.x / 10; x < size.x * 9 / 10; ++x) {
            differing += std::abs(first.GetPixel(x, y).r - second.GetPixel(x, y).r) > 0.05f ? 1 : 0;
        }
    }
    // On a screen of 1000 by 2000, 800,000 pixels are compared and fewer than 40,000 may differ,
    // which is 5 percent.
    EXPECT_LT(differing, size.x * size.y / 50);

    Play("tap StopMirror");
    EXPECT_EQ(Graphics::DisplaysInUse(), 1);
}

}  // namespace
