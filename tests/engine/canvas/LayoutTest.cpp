/*
 * Checks how rectangles, columns and text are laid out on a canvas, by comparing positions worked
 * out by hand with those the layout gives. Transform positions are in pixels and rectangles in
 * canvas units, with y upwards. The screen starts at 540 by 960 pixels for 1080 by 1920 units,
 * hence 2 units to a pixel.
 */
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LineLayout.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/paint/Fonts.h"
#include "support/CanvasTest.h"

using namespace engine;

namespace {

using CanvasLayoutTest = CanvasTest;

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return glm::distance(Vector2(arg), Vector2(x, y)) < 0.01f;
}

TEST_F(CanvasLayoutTest, AnchorsFollowTheScreenThroughPlainAndHiddenObjects) {
    SceneObject& plain = Root().AddChild("Plain");
    SceneObject& panel = Put<Image>(plain, kEverything).GetObject();
    const RectTransform& corner = Put<Image>(panel, {{1, 1}, {1, 1}, {-60, -120}}).GetRect();
    // Hiding the parent must not stop the layout below it: the corner is still expected at 540 -
    // 30 and 960 - 60 pixels.
    plain.SetActive(false);
    EXPECT_THAT(corner.GetTransform().Position(), IsAt(510, 900));

    App().Resize({450, 1050});
    Frame();
    // A narrower screen keeps the width of 1080 units, here 2.4 to a pixel, so the corner lies at
    // 450 - 60 / 2.4 = 425. The wider one below keeps the height of 1920 instead.
    EXPECT_THAT(RectTransform::Of(panel).Size(), IsAt(1080, 2520));
    EXPECT_THAT(corner.GetTransform().Position(), IsAt(425, 1000));

    App().Resize({768, 1024});
    Frame();
    EXPECT_THAT(RectTransform::Of(panel).Size(), IsAt(1440, 1920));
    EXPECT_THAT(corner.AnchoredPosition(), IsAt(-60, -120));
}

TEST_F(CanvasLayoutTest, TheTransformAndTheAnchoredPositionAreOneThing) {
    RectTransform& rect = Put<Image>(Root(), {{0, 0}, {0, 0}}).GetRect();
    rect.GetTransform().SetPosition({100, 50, 0});
    EXPECT_THAT(rect.AnchoredPosition(), IsAt(200, 100));

    Tweens::MoveAnchored(rect, {40, 60}, 0.2f);
    Wait(0.3f);
    EXPECT_THAT(rect.GetTransform().Position(), IsAt(20, 30));

    SceneObject& frame = Put<Image>(Root()).GetObject();
    // The frame is 100 pixels wide and high round (270, 480), so its lower left corner is (220,
    // 430). Keeping the local pose puts the image 20 and 30 pixels from there, at (240, 460), and
    // the second move must hold it in that place.
    rect.GetObject().SetParent(frame, Keep::LocalPose);
    EXPECT_THAT(rect.AnchoredPosition(), IsAt(40, 60));
    rect.GetObject().SetParent(Root(), Keep::WorldPose);
    EXPECT_THAT(rect.GetTransform().Position(), IsAt(240, 460));
    EXPECT_THAT(rect.AnchoredPosition(), IsAt(480, 920));
}

TEST_F(CanvasLayoutTest, AColumnClosesTheGapOfAHiddenChild) {
    auto& column = Put<LineLayout>(Root(), {.pivot = {0.5f, 1}});
    column.spacing = 10;
    column.fitsContent = true;
    Put<Image>(column.GetObject());
    const Image& middle = Put<Image>(column.GetObject());
    const Image& last = Put<Image>(column.GetObject());
    Frame();
    // Children are 200 high and placed by their middle: 200 + 10 + 200 + 10 + 100 = 520 below the
    // top. Without the middle one it is 200 + 10 + 100 = 310.
    EXPECT_THAT(last.GetTransform().LocalPosition(), IsAt(0, -520));

    middle.GetObject().SetActive(false);
    Frame();
    EXPECT_THAT(last.GetTransform().LocalPosition(), IsAt(0, -310));
    EXPECT_EQ(column.GetRect().Size().y, 410);
}

TEST_F(CanvasLayoutTest, MarkupColoursWhatFollowsAndAnythingElseIsText) {
    struct Case {
        const char* source;
        std::u32string shown;
        // One character for each glyph: x where it has a colour of its own, a dot where it has
        // none.
        std::string coloured;
    };
    // An unclosed tag colours to the end, and a tag that cannot be read stays as text. In the last
    // case the stray byte and the cut-off sequence each become one question mark.
    const std::vector<Case> cases{
        {"1<color=green>$ /S", U"1$ /S", ".xxxx"},
        {"<color=#ff0000>a</color>b", U"ab", "x."},
        {"<color=#zz0000>", U"<color=#zz0000>", "..............."},
        {"a<color=", U"a<color=", "........"},
        {"2 · é", U"2 · é", "....."},
        {"\xFF\xE2\x82", U"??", ".."},
    };
    auto& text = Put<Text>(Root());
    for (const Case& each : cases) {
        text.SetText(each.source);
        std::u32string shown;
        std::string coloured;
        for (const PlacedGlyph& placed : text.Layout().Glyphs()) {
            shown += placed.character;
            coloured += placed.color ? 'x' : '.';
        }
        EXPECT_EQ(shown, each.shown) << each.source;
        EXPECT_EQ(coloured, each.coloured) << each.source;
    }
}

TEST_F(CanvasLayoutTest, LongWholeNumbersAreSetInThrees) {
    auto& text = Put<Text>(Root());
    for (const std::string expected :
         {"999", "9 999", "12 345", "+$123 456.7", "1 234 567$", "0.123456", "1 234/56 789"}) {
        std::string source = expected;
        std::erase(source, ' ');
        text.SetText(source);
        std::string seen;
        float end = text.Layout().Start().x;
        for (const PlacedGlyph& placed : text.Layout().Glyphs()) {
            // The gaps are no characters, just a pen that stands further on than the last glyph
            // ended. That is why PlainText still equals the source without spaces.
            seen += placed.pen.x > end + 1 ? " " : "";
            seen += static_cast<char>(placed.character);
            end = placed.pen.x + placed.glyph->advance * text.Layout().FittedSize();
        }
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(text.PlainText(), source);
    }
}

TEST_F(CanvasLayoutTest, TextWrapsAndShrinksUntilItFitsItsBox) {
    auto& text = Put<Text>(Root(), {.size = {300, 120}});
    text.style = {.size = 60, .minSize = 10, .wrap = true};
    text.SetText("Short");
    EXPECT_EQ(text.Layout().FittedSize(), 60);

    text.SetText("Every bounce pays twice for the next thirty seconds");
    const TextLayout& layout = text.Layout();
    EXPECT_GT(layout.FittedSize(), 25) << "one line would need a size of about 12";
    for (const PlacedGlyph& placed : layout.Glyphs()) {
        const Vector2 farCorner = placed.pen + Vector2(placed.glyph->advance, 0.7f) * layout.FittedSize();
        const Rect box = text.GetRect().LocalRect();
        // Spaces are let off, since one at the end of a wrapped line may hang over the edge.
        EXPECT_TRUE(placed.character == U' ' || (box.Contains(placed.pen) && box.Contains(farCorner)));
    }

    // A new box alone, with the same words, must bring the size back to its upper limit.
    text.GetRect().SetSizeDelta({3000, 120});
    EXPECT_EQ(text.Layout().FittedSize(), 60);
}

}  // namespace
