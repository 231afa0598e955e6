/*
 * Each pop-up here opens by itself while the play area is being tapped. The test taps on until the
 * title shows, then taps the place of the answer button. The early taps must do nothing, and a
 * later one at the same place must answer.
 */
#include "engine/canvas/Button.h"
#include "ui/PanelTest.h"

using namespace engine;

namespace {

struct SelfOpening {
    std::map<std::string, std::string> remote;
    std::string_view title;
    std::string_view answer;

    // GoogleTest finds this by its name and prints the title for the parameter.
    friend void PrintTo(const SelfOpening& popUp, std::ostream* out) { *out << popUp.title; }
};

class PopUpGraceTest : public PanelTest, public testing::WithParamInterface<SelfOpening> {
protected:
    PopUpGraceTest() { SetRemote(GetParam().remote); }

    static Vector2 PlaceOf(std::string_view name) {
        for (const Ref<Button>& button : FindAll<Button>()) {
            if (button->GetObject().name == name) {
                return button->GetRect().ScreenRect().Center();
            }
        }
        throw std::runtime_error(std::string(name) + " is not shown");
    }
};

TEST_P(PopUpGraceTest, TapsMeantForTheBoardDoNotAnswerAPopUpThatOpensUnderThem) {
    for (int frame = 0; !Game().Shows(GetParam().title); ++frame) {
        // 45 rounds that each wait 0.3 seconds give the pop-up at least 13.5 seconds to open.
        ASSERT_LT(frame, 15 * 3) << GetParam().title << " never opened";
        Game().Tap("PlayArea");
        Game().Wait(0.3);
    }
    const Vector2 answer = PlaceOf(GetParam().answer);
    // The taps fall at about 0, 0.2 and 0.4 seconds after the title was seen, and the one that
    // counts at about 0.8.
    for (int tap = 0; tap < 3; ++tap) {
        Game().TapAt(answer);
        Game().Wait(0.2);
    }
    EXPECT_TRUE(Game().Shows(GetParam().title));
    Game().Wait(0.2);
    Game().TapAt(answer);
    Game().Wait(0.2);
    EXPECT_FALSE(Game().CanTap(GetParam().answer)) << "answered after the grace";
}

INSTANTIATE_TEST_SUITE_P(PopUps, PopUpGraceTest,
                         testing::Values(SelfOpening{{{"rateus", "10,99999"}}, "HAVING FUN?", "RateUsDecline"},
                                         SelfOpening{{{"rw_order", "0,10"}}, "INCOME BOOST", "IncomeOfferClaim"}));

}  // namespace
