/*
 * A finger's width has to fit on every button that can be reached, on three shapes of screen. Each
 * test walks through panels with script lines, and Check looks at whatever the last line left
 * open. The lines build on each other: a panel is closed or declined before the next one is
 * opened. The shop has a further test, which wants its claims in view without scrolling.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "engine/core/SceneObject.h"
#include "scenes/kit/Theme.h"
#include "support/PlayTest.h"

using namespace engine;

namespace {

// A row that is partly scrolled out of its list is rightly cut off.
bool IsScrolledAway(SceneObject& control, const Rect& finger) {
    // Without a list around it nothing can be scrolled away, and the empty window is never looked
    // at. Within one, both corners of the finger's square have to be inside the window.
    const Ref<ScrollView> list = control.GetComponentInParent<ScrollView>();
    const Rect window = list ? RectTransform::Of(list->GetObject()).ScreenRect() : Rect{};
    return list && !(window.Contains(finger.min) && window.Contains(finger.max));
}

class TouchTargetsTest : public PlayTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The size has to be set before the first lines are played.
    TouchTargetsTest() { settings.game.size = {GetParam().first, GetParam().second}; }

    // Plays the lines, lets the panels settle, and then tries a finger's width across the middle of every button.
    void Check(const std::string& lines) {
        // Adds the lines to any failure below, since one test calls this many times.
        SCOPED_TRACE(lines);
        Play(lines + "\nwait 0.7");
        const Rect screen{Vector2(0), Screen::Size()};
        for (const ReachableControl& reachable : Canvases::ReachableControls()) {
            SceneObject& control = *reachable.object;
            const Rect area = RectTransform::Of(control).ScreenRect();
            const Vector2 middle = (area.min + area.max) / 2.0f;
            // Half a touch size less two units, turned into screen pixels by the scale of the
            // button's own canvas. At a scale of 2 that is the touch size minus 4 pixels to each
            // side.
            const float half = (Theme::kTouchSize / 2 - 2) * control.GetComponentInParent<Canvas>()->Scale();
            if (!control.GetComponent<Button>() || IsScrolledAway(control, {middle - half, middle + half})) {
                continue;
            }
            for (const Vector2 reach : {Vector2(half, 0), Vector2(-half, 0), Vector2(0, half), Vector2(0, -half)}) {
                // A point fails when it is off the screen and also when another control covers it
                // or lies on top, so buttons that crowd each other are found too.
                EXPECT_TRUE(screen.Contains(middle + reach) && Canvases::ControlAt(middle + reach) == &control)
                    << control.name << " cannot be touched at " << reach.x << ", " << reach.y << " from its middle";
            }
        }
    }
};

TEST_P(TouchTargetsTest, EveryButtonOfTheStageAndItsSheetsFitsAFinger) {
    Check("wait 0.5");
    Check("tap ConsentAccept\nwait 2");
    Check("bot eager 70");
    // The names of the buttons are put together from the sheet's: Shop gives ShopButton to open it
    // and ShopClose to leave it.
    for (const std::string sheet : {"Settings", "Shop", "Quests", "Calendar", "Leaderboard", "Balls"}) {
        Check("tap " + sheet + "Button");
        Check("tap " + sheet + "Close");
    }
    Check("tap NoAdsButton");
    Check("restart 3\nwait 3");
}

TEST_P(TouchTargetsTest, EveryButtonOfTheOffersFitsAFinger) {
    settings.game.scene = "Stage1";
    // The offers' order comes from this file, so it is placed before the game plays its first
    // line.
    PlaceFile("remote-config.json", R"({"rw_order": "0,2,8"})");
    Check("wait 13");
    Check("tap IncomeOfferDecline\nwait 13");
    Check("tap SpeedOfferDecline\nwait 1");
    Check("tap SpeedOfferMini\nwait 3.5");
    Check("tap AdDone");
    // With the ad done, its close button must be gone.
    EXPECT_FALSE(Game().CanTap("AdClose"));
}

TEST_P(TouchTargetsTest, EveryButtonOfABonusRunAndABundleFitsAFinger) {
    settings.game.scene = "Stage1";
    PlaceFile("remote-config.json", R"({"bonus_order": "3,120,2", "bundle_offr1": "2,6"})");
    Check("wait 4");
    Check("tap BonusDecline\nwait 10");
    Check("tap StarterPackClose");
    Check("tap BonusMini");
    Check("tap BonusExit\nwait 1");
}

TEST_P(TouchTargetsTest, EveryClaimOfTheShopIsInViewWithoutScrolling) {
    Play("wait 0.5\ntap ConsentAccept\nwait 2\ntap ShopButton\nwait 0.7");
    for (const std::string_view pack :
         {"SuperPack", "ExtremePack", "StarterPack", "NoAdsPack", "Ticket10", "Ticket30", "Ticket100"}) {
        const std::string name = fmt::format("Shop{}", pack);
        ASSERT_TRUE(Game().CanTap(name)) << name;
        // Goes through the rectangles to find the claim by its name, then holds its whole area,
        // not just a finger's width, against the list's window.
        for (const Ref<RectTransform>& rect : FindAll<RectTransform>()) {
            if (rect->GetObject().name == name) {
                EXPECT_FALSE(IsScrolledAway(rect->GetObject(), rect->ScreenRect())) << name;
            }
        }
    }
}

// Width to height these are 9:16, 3:7 and 3:4, so both a narrow and a wide screen are tried.
INSTANTIATE_TEST_SUITE_P(Screens, TouchTargetsTest,
                         testing::Values(std::pair(540, 960), std::pair(450, 1050), std::pair(768, 1024)));

}  // namespace
