/*
 * Checks how touches become directions, drag amounts and taps. A simulated finger is pressed,
 * moved or released in the shared input state, and the reader turns that into its input when the
 * next frame runs. Positions are fractions of the screen's size, so the expected values do not
 * depend on its resolution.
 */
#include "engine/graphics/Camera.h"
#include "engine/system/Screen.h"
#include "library/touch/TouchInputReader.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace Tolva::Packages;
using Mode = TouchInputReader::TouchInputMode;

namespace {

class TouchModes : public EngineTest {
protected:
    TouchModes() {
        Add<Camera>();
        reader.ReadOnUpdate = true;
    }

    TouchInputReader& reader = Add<TouchInputReader>();
    InputState& fingers = Shared<InputState>();
};

// The larger component decides, so (-1, 3) is Up. On a tie, as in (2, -2), the vertical one wins.
TEST_F(TouchModes, EveryDirectionButNoneHasAName) {
    using enum DraggingDirectionName;
    for (const auto& [direction, name] : std::to_array<std::pair<Vector2, DraggingDirectionName>>(
             {{{0, 0}, None}, {{3, 0}, Right}, {{-3, 1}, Left}, {{0, 1}, Up}, {{-1, 3}, Up}, {{2, -2}, Down}})) {
        EXPECT_EQ(TouchInput::GetDirectionName({direction, 0}), name) << direction.x << ", " << direction.y;
    }
}

TEST_F(TouchModes, ADragGivesEachFramesShareOfTheViewUntilItIsCancelled) {
    fingers.Press(0, Screen::Size() * 0.25f);
    Frame();
    EXPECT_FALSE(reader.input.isDragging);
    for (const float share : {0.5f, 0.75f}) {
        fingers.Move(0, Screen::Size() * Vector2(share, 0.25f));
        Frame();
        // Each value is the distance since the previous frame and not since the press, which would
        // give 0.5 on the second pass.
        EXPECT_FLOAT_EQ(reader.input.HorizontalInput, 0.25f);
    }
    EXPECT_EQ(reader.input.DraggingDirectionName(), DraggingDirectionName::Right);
    fingers.CancelAll();
    Frame();
    EXPECT_FALSE(reader.input.isDragging);
    EXPECT_EQ(reader.input.HorizontalInput, 0);
}

TEST_F(TouchModes, AHeldTouchIsOneTapAndABorrowedBehaviourEndsWithTheNextEnabling) {
    // Sums the input over ten frames of holding, so a tap repeated in each frame would give 10 or
    // -10 instead of 1 or -1.
    const auto hold = [this](float across) {
        float taps = 0;
        fingers.Press(0, Screen::Size() * across);
        for (int frame = 0; frame < 10; ++frame) {
            Frame();
            taps += reader.input.HorizontalInput;
        }
        fingers.Release(0, Screen::Size() * across);
        Wait(0.1f);
        return taps;
    };
    reader.SetInputBehaviourMode(Mode::Tap);
    EXPECT_EQ(hold(0.49f), -1);
    // The middle belongs to the right half: 0.49 gives -1 and 0.5 gives 1.
    EXPECT_EQ(hold(0.5f), 1);
    reader.ReadOnUpdate = false;
    EXPECT_EQ(hold(0.5f), 0);

    reader.ReadOnUpdate = true;
    reader.SetEnabled(false);
    reader.SetEnabled(true);
    // Enabling the reader again has dropped the borrowed Tap mode, and a finger that stays still
    // gives no drag either.
    EXPECT_EQ(hold(0.5f), 0);
}

}  // namespace
