/*
 * Builds the leaderboard's sheet with its column heads, the button that opens it, and the long
 * list that climbs past the other ranks. BuildLeaderboard runs once and wires both buttons to a
 * PanelActivityController. The list is left to BoardHolder, which has BuildBoard make a new one at
 * each showing, with the income of that moment. Rows are measured from the list's pivot, so the
 * placement constants, ListPlacement and RowTemplate have to agree. Scrolling by finger stays off
 * until Content reports Climbed.
 */
#include "scenes/leaderboard/Leaderboard.h"

#include "economy/leaderboard/Content.h"
#include "economy/leaderboard/ContentElement.h"
#include "engine/core/Shared.h"
#include "scenes/common/PanelSorting.h"
#include "scenes/kit/Kit.h"
#include "scenes/leaderboard/LeaderboardContent.h"
#include "scenes/playfield/PlayfieldContent.h"
#include "scenes/stage/StageContext.h"
#include "scenes/stage/StageLayout.h"
#include "ui/PanelActivityController.h"

using namespace engine;

namespace {

constexpr float kSpacing = ContentElement::kPushDown;
// Narrow enough for the player's row to stay inside the sheet while it is enlarged.
constexpr Vector2 kRowSize{824, 88};

// The list reaches from a spare place under the lowest row to above the podium over the first.
constexpr float kPodiumHeight = 620;
// From the list's lower edge up to its pivot. The lowest row's centre lies 1.6 spacings above that
// edge: one spare place, half a row and a tenth to spare.
constexpr float kBelowPivot = -Content::kFirstRowY + 1.6f * kSpacing;

constexpr float kViewHeight = 1252;
constexpr Placement kView = Place::BottomBand(0, kViewHeight, -Theme::kMargin);
constexpr Vector2 kPivotInView{0.5f, kBelowPivot / kViewHeight};

// The first row's offset cancels out of the height: 100 rows take 101.6 spacings and the podium.
// The pivot is a fraction of that height, so it stays kBelowPivot above the lower edge however
// long the list is, and with the anchor at the same distance the list and the view share their
// lower edge.
Placement ListPlacement(int startRank) {
    const auto rows = static_cast<float>(startRank + Content::_playerIndex);
    const float height = kBelowPivot + Content::kFirstRowY + rows * kSpacing + kPodiumHeight;
    return {kPivotInView, kPivotInView, {0, 0}, {kRowSize.x, height}, {0.5f, kBelowPivot / height}};
}

// A row's image skips the whole row while it is out of view.
ObjectTemplate RowTemplate(Vector2 anchor) {
    std::vector<Sprite> faces;
    for (const BallLevel& level : Shared<PlayfieldContent>().ballLevels) {
        faces.push_back(Art::Ball(level.color));
    }
    const auto build = [anchor, faces, plate = Art::Rounded(30)](SceneObject& row) {
        RectTransform::Of(row).SetPlacement({anchor, anchor, {0, 0}, kRowSize});
        auto& image = row.AddComponent<Image>();
        image.sprite = plate;
        image.color = Theme::kMist;

        // The columns repeat the insets and widths in AddColumnHeads, so change both together. The
        // ball fills the gap between rank and name.
        Kit::Label(row, "", Place::Left(16, 0, 116, 60), {.size = 38, .color = Theme::kSoftInk});
        // Steps of five keep neighbours from looking alike: with 8 faces, 1, 2 and 3 children pick
        // faces 5, 2 and 7. The row must already have its parent, and there must be at least one
        // ball level.
        const std::size_t face = row.Parent()->Children().size() * 5 % faces.size();
        Kit::Picture(row, faces[face], Place::Left(142, 0, 56, 56));
        auto& element = row.AddComponent<ContentElement>();
        element._nameText = Kit::Label(row, "", Place::Left(214, 0, 310, 60), {.size = 38, .align = TextAlign::Left});
        element._scoreText = Kit::Label(row, "", Place::Right(24, 0, 264, 60), {.size = 38, .align = TextAlign::Right});
    };
    return {"Row", build};
}

// For whoever scrolls, or climbs, all the way.
void AddPodium(SceneObject& list) {
    Image& podium = Kit::Well(list, "Podium", Place::TopBand(Theme::kGap, kPodiumHeight), kTransparent);
    Kit::Picture(podium, Art::Rays(), Place::Center(0, 40, 520, 520), Theme::kGold.WithAlpha(0.62f));
    Kit::Picture(podium, Art::Medal("emoji_events", Color::Hex(0xF5A312)), Place::Center(0, 40, 300, 300));
    Kit::Label(podium, "HALL OF FAME", Place::BottomBand(20, 80), {.size = Theme::kTitleText});
}

void BuildBoard(SceneObject& board) {
    RectTransform::Of(board).SetPlacement(kView);
    board.AddComponent<Mask>();
    const auto& data = Shared<LeaderboardContent>();
    const Placement place = ListPlacement(data.startRank);
    SceneObject& list = Kit::Group(board, "Ranks", place);
    AddPodium(list);

    auto& content = list.AddComponent<Content>();
    content._contentElementPrefab = RowTemplate(place.pivot);
    content._textAssetData = data.names;
    content._playerRank = data.startRank;
    content._desiredRank = data.RankFor(Content::Score());
    content._speed = data.scrollSpeed;
    content.temp = static_cast<int>(kSpacing);
    content.playerColor = Color::Hex(0xFFE27A);

    // A finger takes over once the climb is done.
    auto& scroll = board.AddComponent<ScrollView>();
    scroll.content = RectTransform::Of(list);
    scroll.SetEnabled(false);
    content.Climbed.Add({content, &Content::SeatPlayer});
    // The capture refers to the component itself and not to the local name, so it still holds
    // after this function returns.
    content.Climbed.Add({scroll, [&scroll] { scroll.SetEnabled(true); }});
}

// A list reads the income only once, and its climb ends when it is hidden, so each showing gets a new one.
class BoardHolder final : public Component {
public:
    void OnEnable() override {
        // Empty at the first showing. Later the old list is hidden before it is destroyed, so that
        // it does not show beside the new one.
        if (board) {
            board->SetActive(false);
            Destroy(board);
        }
        board = Instantiate({"LeaderboardList", BuildBoard}, GetObject());
    }

private:
    Ref<SceneObject> board;
};

void AddColumnHeads(SceneObject& body) {
    SceneObject& heads = Kit::Group(body, "Heads", Place::Top(0, 0, kRowSize.x, 60));
    Kit::LabelStyle style{.size = 34, .color = Theme::kSoftInk};
    Kit::Label(heads, "RANK", Place::Left(16, 0, 116, 60), style);
    style.align = TextAlign::Left;
    Kit::Label(heads, "PLAYER", Place::Left(214, 0, 310, 60), style);
    style.align = TextAlign::Right;
    Kit::Label(heads, "TOP INCOME", Place::Right(24, 0, 264, 60), style);
    Kit::Picture(body, Art::Rounded(2), Place::BottomBand(kViewHeight, 4), Theme::kTrack);
}

}  // namespace

void BuildLeaderboard(const StageContext& stage) {
    SortingElement& sorting = AddSortedContainer(stage.sheets, "LeaderboardTurn");
    // The fixed height suits the fixed view: the body is 1556 - 186 - 40 = 1330 high, which leaves
    // 78 units above the view for the heads and the line.
    const Kit::SheetParts sheet =
        Kit::Sheet(*sorting.element, "Leaderboard", "LEADERBOARD", Tone::Orange, Kit::kTallSheet);
    AddColumnHeads(sheet.body);
    // The sheet is still inactive here, so the first list waits until it is shown.
    sheet.body.AddComponent<BoardHolder>();

    const Kit::ButtonParts open =
        Kit::SheetButton(stage.hud, "LeaderboardButton", sheet, "emoji_events", StageLayout::kLeaderboard);
    auto& panel = stage.AddManager<PanelActivityController>("LeaderboardPanel");
    panel.sortingElement = sorting;
    panel.panel = sheet.root;
    open.button.Clicked.Add({panel, &PanelActivityController::OpenPanel});
    sheet.close.Clicked.Add({panel, &PanelActivityController::ClosePanel});
}
