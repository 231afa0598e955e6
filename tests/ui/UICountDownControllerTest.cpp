/*
 * A count down is started with the time already passed and the whole time, and then its text and
 * its finish event are watched. Disabling it has to keep the event from coming.
 */
#include "engine/canvas/Text.h"
#include "support/WorldTest.h"
#include "ui/widgets/UICountDownController.h"

namespace {

using namespace engine;

class UICountDownControllerTest : public WorldTest {
protected:
    UICountDownControllerTest() {
        clock.countDownText = clock.GetObject().AddComponent<Text>();
        clock.CountDownFinished.Add({clock, [this] { ++finishes; }});
    }

    UICountDownController& clock = SceneObject::Create("Clock").AddComponent<UICountDownController>();
    int finishes = 0;
};

TEST_F(UICountDownControllerTest, ShowsOnlyTheUnitsThatItNeeds) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Half a second in, the text still shows the
    // full count, and 125.9 has lost its fraction.
    for (const auto& [seconds, text] :
         {std::pair{3725.0f, "01:02:05"}, {3600.0f, "01:00:00"}, {125.9f, "02:05"}, {60.0f, "01:00"}, {7.0f, "07"}}) {
        clock.StartCountDown(0, seconds);
        Wait(0.5);
        EXPECT_EQ(clock.countDownText->GetText(), text);
    }
}

TEST_F(UICountDownControllerTest, FinishesOnceUnlessItIsDisabledFirst) {
    // Eight of ten seconds have passed, so it finishes between the checks at 1.9 and 2.9 seconds.
    clock.StartCountDown(8, 10);
    Wait(1.9);
    EXPECT_EQ(finishes, 0);
    Wait(1);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(clock.countDownText->IsEnabled());

    clock.StartCountDown(0, 1);
    clock.DisableImage();
    Wait(2);
    EXPECT_EQ(finishes, 1);
}

}  // namespace
