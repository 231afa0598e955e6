/*
 * Small widgets are put on a canvas, given their fields by hand and run for a moment. The tests
 * then read what the widgets did to their images, texts and positions. Several also check the
 * awkward moments: a timer started again, a text emptied, a move replaced, a camera or target that
 * is not there.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/graphics/Camera.h"
#include "support/CanvasTest.h"
#include "ui/widgets/CountDownController.h"
#include "ui/widgets/HandController.h"
#include "ui/widgets/TextManager.h"
#include "ui/widgets/TextWobble.h"
#include "ui/widgets/UIOnObject.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using WidgetsTest = CanvasTest;

TEST_F(WidgetsTest, ACountDownCallsBackOnceAtItsEnd) {
    auto& countDown = Put<CountDownController>(Root());
    Image& ring = Put<Image>(Root());
    countDown.countDownImage = ring;
    int calls = 0;
    countDown.StartTimer(2, {countDown, [&calls] { ++calls; }});
    Wait(1);
    EXPECT_NEAR(ring.fillAmount, 0.5f, 0.02f);
    EXPECT_EQ(calls, 0);
    Wait(1.1f);
    EXPECT_FALSE(ring.IsEnabled());
    // Started without a callback: the one from the first timer must not be called again.
    countDown.StartTimer(0.1f);
    Wait(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(WidgetsTest, WordsWobbleAsOneAndAreFoundAgainWhenTheTextChanges) {
    Text& text = Put<Text>(Root());
    text.SetText("ab cd");
    auto& wobble = text.GetObject().AddComponent<TextWobble>();
    wobble.target = TextWobble::AnimationTarget::Word;
    wobble.WobbleStrength = wobble.HorizontalWobbleFactor = wobble.VerticalWobbleFactor = 2;
    Wait(1);
    // The words of "ab cd" start at the characters 0 and 3 and are two long each.
    EXPECT_THAT(wobble.wordIndexes, ElementsAre(0, 3));
    EXPECT_THAT(wobble.wordLengths, ElementsAre(2, 2));
    // Five characters, the space included, with four vertices each.
    ASSERT_EQ(text.vertexOffsets.size(), 20U);
    EXPECT_NEAR(glm::length(text.vertexOffsets[0]), 2, 1e-4);
    // Vertices 0 and 7 belong to a and b, which are one word and move together. Vertex 12 is the
    // first of c, at character 3, and moves on its own.
    EXPECT_EQ(text.vertexOffsets[0], text.vertexOffsets[7]);
    EXPECT_NE(text.vertexOffsets[0], text.vertexOffsets[12]);

    // The tag is not part of the word, so only the x is counted.
    text.SetText("<color=green>x</color>");
    Frame();
    EXPECT_THAT(wobble.wordLengths, ElementsAre(1));
    text.SetText("");
    Frame();
    EXPECT_TRUE(text.vertexOffsets.empty());
}

TEST_F(WidgetsTest, AFloatingTextArrivesFadesAndReports) {
    Text& text = Put<Text>(Root());
    Ref<TextManager> floater;
    {
        const BuildScope scope;
        floater = text.GetObject().AddComponent<TextManager>();
        floater->text = text;
    }
    // No fade gives -1, so a 0 later shows both that the callback ran and that the text was fully
    // clear by then.
    float alphaAtTheEnd = -1;
    floater->MoveAnimation({0, 0, 0}, {900, 900, 0}, 5, 0);
    // Takes the place of the move above, which would otherwise still be pulling the text towards
    // 900, 900 when the wait ends.
    floater->MoveAnimation({10, 10, 0}, {10, 90, 0}, 0.5f, 0.2f);
    floater->FadeColorAnimation(0.5f, {text, [&] { alphaAtTheEnd = text.color.a; }}, 0.2f);
    Wait(1);
    EXPECT_LT(glm::distance(text.GetTransform().Position(), Vector3(10, 90, 0)), 0.01f);
    EXPECT_EQ(alphaAtTheEnd, 0);
}

TEST_F(WidgetsTest, TheHandIsSeenOnlyUnderAFinger) {
    Image& image = Put<Image>(Root());
    {
        // The fields are filled while the scope is open, and right after it the image is already
        // hidden.
        const BuildScope scope;
        auto& hand = image.GetObject().AddComponent<HandController>();
        hand.handObject = image;
        hand.followMouse = hand.disableHand = true;
        hand.followOffset = {5, 0, 0};
    }
    EXPECT_FALSE(image.IsEnabled());
    Shared<InputState>().Press(0, {100, 200});
    Wait(0.3f);
    EXPECT_TRUE(image.IsEnabled());
    // The finger is at 100, 200 and the offset adds 5 to x.
    EXPECT_LT(glm::distance(image.GetTransform().Position(), Vector3(105, 200, 0)), 0.01f);
    EXPECT_FLOAT_EQ(image.GetTransform().LocalScale().x, 0.8f);
    Shared<InputState>().Release(0, {100, 200});
    Wait(0.3f);
    EXPECT_FALSE(image.IsEnabled());
    EXPECT_EQ(image.GetTransform().LocalScale().x, 1);
}

TEST_F(WidgetsTest, AnElementStaysOverItsObject) {
    auto& follower = Put<UIOnObject>(Root());
    follower.target = SceneObject::Create("Target");
    follower.target->GetTransform().SetPosition({1, 0, 10});
    follower.offsetY = 2;
    // No camera has been added yet, and the follower has to get through these frames without one.
    Wait(0.1f);
    const Camera& camera = Add<Camera>();
    Wait(0.1f);
    // The target is at height 0 and the offset of 2 lifts the point, so 1, 2, 10 is what the
    // camera has to project.
    EXPECT_LT(
        glm::distance(Vector2(follower.GetTransform().Position()), Vector2(camera.WorldToScreenPoint({1, 2, 10}))),
        0.01f);
    // The follower outlives its target and must bear the frames that follow.
    Destroy(follower.target);
    Wait(0.1f);
}

}  // namespace
