/*
 * Checks the named colours and blend modes as plain functions, then the colour pickers in a
 * running scene. The picker tests drive simulated touches through the shared input state and read
 * the colour each control reports or shows. Game time has to pass between touch events for the
 * controls to react.
 */
#include "engine/input/InputState.h"
#include "engine/math/Hsv.h"
#include "library/color/CircularColorPicker.h"
#include "library/color/ColorExtension.h"
#include "library/color/Colors.h"
#include "library/color/HorizontalColorPicker.h"
#include "support/Near.h"
#include "support/PlayTest.h"

using namespace engine;
using namespace Tolva::Helpers;
using namespace Tolva::Packages;

namespace {

TEST(Colors, IndexesNamesAndValuesAgree) {
    using namespace Tolva::Helpers::Colors;
    // Valid indexes run from 0 to 141; one step outside at either end gives "Unknown" and white.
    for (const auto& [index, name, rgb] : std::to_array<std::tuple<int, const char*, unsigned>>({
             {0, "AliceBlue", 0xF0F8FF},
             {6, "BestRed", 0xFF1800},
             {51, "Gray", 0x808080},
             {52, "Green", 0x008000},
             {67, "LightGoldenodYellow", 0xFAFAD2},
             {115, "HouseYellow", 0xFFC400},
             {141, "YellowGreen", 0x9ACD32},
             {142, "Unknown", 0xFFFFFF},
             {-1, "Unknown", 0xFFFFFF},
         })) {
        EXPECT_EQ(GetColorNameAt(index), name);
        EXPECT_EQ(GetColorAt(index), Color::Hex(rgb)) << name;
    }
    // Turning each colour to hue, saturation and value and back must not alter it.
    for (const Color color : GetAllColors()) {
        EXPECT_TRUE(Near(Hsv::From(color).ToColor(), color));
    }
}

TEST(Colors, EachModeBlendsInItsOwnWay) {
    using namespace Tolva::Helpers::Colors;
    // Grey at half alpha gives each mode a different answer. Tinting with red gives {0.5, 0, 0,
    // 0.5}, and Multiply at 0.5 goes halfway there, so green is 0.25. Replace treats amount 2 as
    // 1, and Add may exceed 1, even in alpha.
    constexpr Color kGrey{0.5f, 0.5f, 0.5f, 0.5f};
    for (const auto& [mode, amount, blend] : std::to_array<std::tuple<ColoringMode, float, Color>>({
             {ColoringMode::Tint, 1, {0.5f, 0, 0, 0.5f}},
             {ColoringMode::Multiply, 0.5f, {0.5f, 0.25f, 0.25f, 0.5f}},
             {ColoringMode::Replace, 2, Red},
             {ColoringMode::ReplaceKeepAlpha, 1, {1, 0, 0, 0.5f}},
             {ColoringMode::Add, 1, {1.5f, 0.5f, 0.5f, 1.5f}},
         })) {
        EXPECT_TRUE(Near(Colorize(kGrey, Red, mode, amount), blend));
    }
    EXPECT_EQ(Tolva::Extensions::ColorExtension::ColorDistance(Red, kTransparent), 1);
    // With tolerance 0 even a colour and itself are not the same, as the comparison is strict.
    EXPECT_FALSE(Tolva::Extensions::ColorExtension::isColorsSame(Red, Red, 0));
}

class ColorPickers : public PlayTest {
protected:
    ColorPickers() {
        // The scene must be chosen before Play starts the game.
        settings.game.scene = "Workbench";
        Play("wait 0.1\ntap OpenColours\nwait 0.5");
    }

    // Presses the control's centre, and lets go that many pixels away.
    void Drag(Component& control, Vector2 way) {
        const Vector2 centre = RectTransform::Of(control.GetObject()).ScreenRect().Center();
        Shared<InputState>().Press(0, centre);
        Shared<InputState>().Move(0, centre + way);
        // Lets the game run while the finger is down, so the control sees the drag before the
        // release.
        Play("wait 0.1");
        Shared<InputState>().Release(0, centre + way);
        Play("wait 0.1");
    }
};

TEST_F(ColorPickers, TheWheelsAndTheBarFollowAFingerAndStopAtTheirRim) {
    const auto wheels = FindAll<CircularColorPicker>();
    Drag(*wheels.at(0), {0, 200});
    EXPECT_TRUE(Near(wheels[0]->GetPickedColor(), Hsv{0.25f, 1, 1}.ToColor(), 0.01f));
    // The finger went straight up past the rim, so the cursor stops at one radius, half the
    // control's width, with full saturation.
    EXPECT_NEAR(wheels[0]->_cursor->AnchoredPosition().y, wheels[0]->GetRect().Size().x / 2, 0.1f);

    Drag(*wheels.at(1), {-40, -40});
    EXPECT_TRUE(Near(wheels[1]->GetPickedColor(), Colors::DeepSkyBlue, 0.01f));
    EXPECT_EQ(wheels[1]->_colorPicked->color, wheels[1]->GetPickedColor());
    // Using the second wheel must leave the first one's colour alone.
    EXPECT_TRUE(Near(wheels[0]->GetPickedColor(), Hsv{0.25f, 1, 1}.ToColor(), 0.01f));

    auto& bar = Find<HorizontalColorPicker>();
    Drag(bar, {-260, 0});
    EXPECT_TRUE(Near(bar._handle->color, Colors::Crimson));
}

}  // namespace
