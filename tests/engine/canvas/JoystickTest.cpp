/*
 * Presses, drags and releases a thumb on a stick that fills the screen and checks the lean it
 * reports. The canvas has 2 units to a pixel, so the reach of 200 units is 100 pixels.
 */
#include "engine/canvas/Joystick.h"
#include "engine/input/InputState.h"
#include "support/CanvasTest.h"
#include "support/Near.h"

using namespace engine;

using Joysticks = CanvasTest;

TEST_F(Joysticks, TheStickLeansFromWhereItWasPressedAndLetsGoOnReleaseOrWhenHidden) {
    auto& stick = Put<Joystick>(Root(), kEverything);
    stick.base = stick.GetObject().AddChild("Base").GetTransform();
    stick.knob = stick.base->GetObject().AddChild("Knob").GetTransform();
    stick.reach = 200;
    constexpr Vector2 kThumb{100, 200};
    auto& input = Shared<InputState>();
    const auto pull = [&](Vector2 pixels) {
        input.Move(0, kThumb + pixels);
        Frame();
        return Vector3(stick.Horizontal(), stick.Vertical(), 0);
    };

    input.Press(0, kThumb);
    Frame();
    EXPECT_TRUE(Near(stick.base->Position(), {kThumb, 0}));
    EXPECT_TRUE(Near(pull({50, 0}), {0.5f, 0, 0}));
    // A lean of 0.05 is too small to count. Past the reach, (300, 400) is cut to length 1 and
    // keeps its direction.
    EXPECT_TRUE(Near(pull({5, 0}), Vector3(0)));
    EXPECT_TRUE(Near(pull({300, 400}), {0.6f, 0.8f, 0}));
    input.Release(0, kThumb);
    Frame();
    EXPECT_EQ(stick.Vertical(), 0);
    EXPECT_TRUE(Near(stick.knob->Position(), {kMiddle, 0}));

    input.Press(0, kThumb);
    Frame();
    // Pulled again so that hiding has a lean to clear.
    pull({0, 100});
    stick.GetObject().SetActive(false);
    EXPECT_EQ(stick.Vertical(), 0);
}
