/*
 * Builds the page that shows the ball levels as a grid of cards, two to a row. Each level gets one
 * element with two cards in the same place, one for a level that has been reached and one for a
 * level that has not. The element is given both and the looks of its ball, and the manager
 * collects the elements in order of level.
 */
#include <fmt/core.h>

#include "engine/core/Shared.h"
#include "playfield/looks/UIBallUnlockManager.h"
#include "playfield/looks/UIUnlockableElement.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/BallPanelPages.h"
#include "scenes/playfield/BallLooks.h"
#include "scenes/playfield/PlayfieldContent.h"
#include "scenes/stage/StageContext.h"

using namespace engine;

namespace {

constexpr int kColumns = 2;
// Whole division, so the number of levels must be a multiple of kColumns. Nine levels would give 4
// rows and put the last card outside the grid.
constexpr int kRows = PlayfieldContent::kBallLevels / kColumns;
constexpr float kGap = 16;
constexpr Placement kBall = Place::Left(26, 0, 168, 168);

// The rows share whatever height the screen gives the page.
Placement CellOf(int level) {
    const Placement column = Place::Column(level % kColumns, kColumns, kGap);
    // Place::Column only divides a width, so the row is worked out as a column and its x values
    // are used as y below. Counting backwards puts level 0 in the last slot, at the top. With four
    // rows, level 5 is in column 1 and slot 4 - 1 - 2 = 1.
    const Placement row = Place::Column(kRows - 1 - level / kColumns, kRows, kGap);
    return {{column.anchorMin.x, row.anchorMin.x},
            {column.anchorMax.x, row.anchorMax.x},
            {column.position.x, row.position.x},
            {column.size.x, row.size.x}};
}

void AddCaptions(Image& card, int level, Color titleColor, std::string_view detail, const Sprite& icon) {
    Kit::Label(card, fmt::format("Level {}", level + 1), Place::Right(16, 34, 226, 64),
               {.size = 52, .color = titleColor, .align = TextAlign::Left});
    // An empty sprite counts as false, so a card without an icon gets smaller and softer text.
    Kit::Label(card, detail, Place::Right(16, -32, 226, 56),
               {.size = icon ? 44.0f : 34.0f,
                .color = icon ? Theme::kInk : Theme::kSoftInk,
                .align = TextAlign::Left,
                .icon = icon});
}

UIUnlockableElement& AddLevel(SceneObject& grid, int level) {
    const BallLevel& data = Shared<PlayfieldContent>().ballLevels.at(level);
    auto& element =
        Kit::Group(grid, fmt::format("Level{}", level + 1), CellOf(level)).AddComponent<UIUnlockableElement>();
    // Levels count from 0 here and in the shared lists, and from 1 in names and captions. Both
    // lists need an entry for this level.
    element.visualSet = Shared<BallLooks>().byLevel.at(level);

    // Moving 0.83 of the way to white leaves 17 percent of the ball's own colour.
    Image& reached = Kit::Well(element, "Reached", Place::Fill(), Lerp(data.color, kWhite, 0.83f));
    Kit::Picture(reached, Art::Glow(), Place::Left(20, -84, 180, 44), Theme::kInk.WithAlpha(0.4f));
    // No picture is set here; the image is handed to the element, which also holds the visual set.
    element.iconImage = Kit::Picture(reached, {}, kBall);
    AddCaptions(reached, level, Theme::kInk, fmt::format("x{}", data.pay), Art::Coin());
    element.unlockedImage = reached.GetObject();

    Image& secret = Kit::Well(element, "Secret", Place::Fill());
    Kit::Icon(Kit::Picture(secret, Art::Ball(Color::Hex(0xB9BEDC)), kBall), "lock", Place::Fill(46), kWhite);
    AddCaptions(secret, level, Theme::kSoftInk, "Not reached", {});
    element.lockedImage = secret.GetObject();
    return element;
}

}  // namespace

UIBallUnlockManager& BuildBallLevelsPage(const StageContext& stage, SceneObject& page) {
    Kit::Label(page, "Merge three balls of one level to get the next", Place::BottomBand(12, 64),
               {.size = Theme::kSmallText, .color = Theme::kSoftInk});
    // The caption below takes 12 + 64 = 76, so a margin of 88 leaves 12 between it and the grid.
    SceneObject& grid = Kit::Group(page, "Levels", Place::Fill(0, 8, 0, 88));
    auto& manager = stage.AddManager<UIBallUnlockManager>("UIBallUnlockManager");
    for (int level = 0; level < PlayfieldContent::kBallLevels; ++level) {
        // Added in rising order, so an element's index in the manager is its level.
        manager.elements.emplace_back(AddLevel(grid, level));
    }
    return manager;
}
