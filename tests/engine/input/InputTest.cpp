/*
 * Feeds raw pointer and key events into the shared InputState and reads them back through Input
 * after running frames. Events wait in the device until a frame takes them in, so a press and a
 * release that arrive together can still be told apart.
 */
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class InputTest : public EngineTest {
protected:
    static InputState& Device() { return Shared<InputState>(); }

    // One letter to a frame: down, held, up, or a dot for no pointer.
    std::string PointerOver(int frames) {
        std::string seen;
        for (int frame = 0; frame < frames; ++frame) {
            Frame();
            // Down is asked first, so the frame of a press gives 'd' whether or not the pointer
            // also counts as held.
            seen += Input::PointerWentDown() ? 'd' : Input::PointerHeld() ? 'h' : Input::PointerWentUp() ? 'u' : '.';
        }
        return seen;
    }
};

TEST_F(InputTest, TapsQuickerThanAFrameAreAllSeen) {
    for (int tap = 0; tap < 2; ++tap) {
        Device().Press(0, {10, 10});
        Device().Release(0, {10, 10});
    }
    // The four events are spread over four frames, one change to each, and the fifth frame has no
    // pointer.
    EXPECT_EQ(PointerOver(5), "dudu.");
}

TEST_F(InputTest, ADragBeginsWhereItWasPressedAndSumsEachFramesMoves) {
    Device().Move(0, {1, 1});
    Device().Press(0, {10, 10});
    Device().Move(0, {12, 10});
    Device().Move(0, {15, 11});
    Frame();
    // The moves already waiting must not shift the place of the press.
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 10));
    Frame();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Moved);
    // Both moves fall into one frame: (2, 0) + (3, 1) = (5, 1).
    EXPECT_EQ(Input::Touches()[0].delta, Vector2(5, 1));
    Frame();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::Touches()[0].delta, Vector2(0));
}

TEST_F(InputTest, TheOldestFingerIsThePointer) {
    // Finger 7 came first and stays the pointer, though 2 is the lower number; the letter is 'h',
    // not a new 'd'.
    Device().Press(7, {10, 10});
    Frame();
    Device().Press(2, {90, 90});
    EXPECT_EQ(PointerOver(1), "h");
    EXPECT_EQ(Input::Touches().size(), 2U);
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 10));
}

TEST_F(InputTest, AKeyGoesDownForOneFrameEvenWhenReleasedAtOnce) {
    Device().SetKey(Key::Space, true);
    Device().SetKey(Key::Space, false);
    Frame();
    EXPECT_TRUE(Input::KeyWentDown(Key::Space));
    Frame();
    EXPECT_FALSE(Input::KeyWentDown(Key::Space));
}

TEST_F(InputTest, LosingFocusLetsGoOfFingersAndKeys) {
    Device().Press(0, {10, 10});
    Device().SetKey(Key::W, true);
    Frame();
    App().SetFocus(false);
    Frame();
    // The touch is reported once as canceled and is gone in the frame after.
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Canceled);
    EXPECT_EQ(PointerOver(1), ".");

    // Held on, the key would not go down again.
    Device().SetKey(Key::W, true);
    Frame();
    EXPECT_TRUE(Input::KeyWentDown(Key::W));
}

}  // namespace
