/*
 * Taps raise the speed of the balls, time lowers it to a minimum, and a rewarded boost doubles it
 * for some seconds. The tests wait 6 seconds where they need the speed at rest, then act and
 * compare. TapSpeed() takes the constant factor out of Speed(), which makes the result comparable
 * with minSpeed and MaxSpeed().
 */
#include "engine/canvas/Slider.h"
#include "playfield/BoardTest.h"
#include "playfield/speed/SpeedManager.h"
#include "playfield/speed/SpeedSliderController.h"

using namespace engine;

class Tapping : public BoardTest {
protected:
    SpeedManager& Speed() { return Find<SpeedManager>(); }
    float TapSpeed() { return Speed().Speed() / Speed().speedConstant; }

    void Count(Signal<>& signal, int& count) {
        signal.Add({ear, [&count] { ++count; }});
    }

    Object ear;
};

TEST_F(Tapping, TheSpeedStartsAtTheTopSinksToTheMinimumAndClimbsWithTaps) {
    int minimums = 0;
    int accelerations = 0;
    int topTaps = 0;
    Count(Speed().MinimumAction, minimums);
    Count(Speed().AccelerateAction, accelerations);
    Count(Speed().MaxInput, topTaps);
    EXPECT_NEAR(TapSpeed(), Speed().MaxSpeed(), 0.02);
    Game().Wait(6);
    EXPECT_FLOAT_EQ(TapSpeed(), Speed().minSpeed);
    EXPECT_EQ(minimums, 1);

    Game().Tap("PlayArea");
    EXPECT_FLOAT_EQ(TapSpeed(), Speed().minSpeed + Speed().Increase() / 60);
    Game().Step();
    EXPECT_EQ(accelerations, 1);
    EXPECT_EQ(topTaps, 0);

    for (int tap = 0; tap < 29; ++tap) {
        Game().Tap("PlayArea");
    }
    EXPECT_FLOAT_EQ(TapSpeed(), Speed().MaxSpeed());
    // The top is reached well before the 29 taps are over, and the taps that find the speed there
    // raise MaxInput.
    EXPECT_GT(topTaps, 10);
    EXPECT_TRUE(Find<SpeedSliderController>().maxTextObject->IsActiveSelf());

    // Loading counts as a tap.
    LoadBalls({0});
    // One tap, 29 more and the load make 31.
    EXPECT_EQ(log.Count("InGame:ClickCountToSpeedUp:31:"), 1);
}

TEST_F(Tapping, AHeldFingerKeepsTheSpeed) {
    Game().Wait(1);
    const float before = TapSpeed();
    // Start and end are the same point: a finger that rests for 2 seconds. Left alone, the speed
    // would go on sinking.
    Game().Drag({270, 500}, {270, 500}, 2);
    EXPECT_GE(TapSpeed(), before);
}

TEST_F(Tapping, ABoughtMinimumHoldsWithoutATap) {
    Game().Wait(6);
    Speed().SetMinSpeed(1.4f);
    Game().Step();
    EXPECT_FLOAT_EQ(TapSpeed(), 1.4f);
}

TEST_F(Tapping, ASecondBoostCountsFromTheStartOfTheFirst) {
    Game().Wait(6);
    const float resting = TapSpeed();
    for (int round = 0; round < 2; ++round) {
        Speed().StartSpeedRewarded(5);
        Game().Wait(3);
        // The first boost is 3 seconds old, and the new 6 seconds count from its start, so the end
        // is at 6 and not at 9. The checks at 5.9 and 6.1 seconds enclose it. The factor stays 2,
        // as boosts do not multiply, and the second round shows that nothing is left over from the
        // first.
        Speed().StartSpeedRewarded(6);
        Game().Wait(2.9);
        EXPECT_FLOAT_EQ(TapSpeed(), 2 * resting);
        Game().Wait(0.2);
        EXPECT_FLOAT_EQ(TapSpeed(), resting);
    }
}
