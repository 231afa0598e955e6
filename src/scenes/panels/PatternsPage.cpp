/*
 * Builds the page that shows the patterns as a grid of cards under a tally and a progress bar.
 * Cards are created in the order of the pattern data and handed to the manager, which then fills
 * them in. Each time the page is enabled, the album lays the same cards out anew with the seen
 * ones first and counts them.
 */
#include <array>

#include <fmt/core.h>

#include "engine/core/Shared.h"
#include "playfield/patterns/PatternUIElement.h"
#include "playfield/patterns/PatternUIManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/BallPanelPages.h"
#include "scenes/playfield/PlayfieldContent.h"
#include "scenes/stage/StageContext.h"
#include "template/save/SaveManager.h"

using namespace engine;

namespace {

constexpr int kColumns = 3;
constexpr float kGap = 16;
constexpr float kCardHeight = 306;
constexpr Placement kArt = Place::Fill(12, 12, 12, 72);

// Takes the horizontal part from the column and the vertical part from the band, both anchored to
// the top edge. Index 4 is row 1, column 1, and its band starts at 8 + 1 * (306 + 16) = 330.
Placement CellOf(int index) {
    const int row = index / kColumns;
    const Placement column = Place::Column(index % kColumns, kColumns, kGap);
    const Placement band = Place::TopBand(kGap / 2 + static_cast<float>(row) * (kCardHeight + kGap), kCardHeight);
    return {{column.anchorMin.x, 1},
            {column.anchorMax.x, 1},
            {column.position.x, band.position.y},
            {column.size.x, kCardHeight}};
}

// Brings the patterns that have been seen to the top of the page, and tells how many they are.
class PatternAlbum final : public Component {
public:
    Ref<Text> tally;
    Ref<Slider> bar;

    void OnEnable() override {
        // A copy, so that sorting the cards here leaves the manager's own list in its order.
        std::vector<Ref<PatternUIElement>> cards = PatternUIManager::Instance()->elements;
        // Stable, so that seen and unseen cards each keep the order of the pattern data. The
        // result is the range of unseen cards: with 12 cards and 7 unseen, 5 are found.
        const auto unseen = std::ranges::stable_partition(cards, [](const Ref<PatternUIElement>& card) {
            return SaveManager::Instance()->IsPatternUnlocked(card->info.patternInfo.patternType);
        });
        for (int index = 0; const Ref<PatternUIElement>& card : cards) {
            RectTransform::Of(card->GetObject()).SetPlacement(CellOf(index++));
        }
        const std::size_t found = cards.size() - unseen.size();
        tally->SetText(fmt::format("{} of {} found", found, cards.size()));
        bar->SetValue(static_cast<float>(found) / static_cast<float>(cards.size()));
    }
};

void AddAlbumHeading(SceneObject& page) {
    // The manager does not exist yet and the two fields below are still unset, so the page has to
    // be hidden here, or OnEnable would run too early.
    auto& album = Kit::Group(page, "Tally", Place::TopBand(0, 76)).AddComponent<PatternAlbum>();
    album.tally = Kit::Label(album, "", Place::Left(12, 0, 310, 56), {.size = 40, .align = TextAlign::Left});
    album.bar = Kit::ProgressBar(album, "Bar", Place::Fill(330, 18, 8, 18), Theme::kGold, Theme::kTrack);
}

PatternUIElement& AddCard(SceneObject& grid, int index, PatternType type) {
    constexpr std::array kTones{Tone::Blue, Tone::Red, Tone::Green, Tone::Purple, Tone::Orange};
    Image& card = Kit::Well(grid, "Pattern", CellOf(index));
    auto& element = card.GetObject().AddComponent<PatternUIElement>();
    element.info.patternInfo.patternType = type;
    element.patternName = Kit::Label(card, "", Place::BottomBand(10, 56, 14), {.size = 38});

    // The tones repeat after five cards, so index 5 is blue again like index 0. The colour follows
    // the place in the data and stays with the card when the album moves it.
    const Color color = Art::BrightOf(kTones.at(index % kTones.size()));
    Image& seen = Kit::Picture(card, Sprite::Box({.radius = 30, .color = color, .sheen = 0.12f}), kArt);
    element.icon = Kit::Picture(seen, {}, Place::Center(0, 0, 196, 196));
    element.unlockedObject = seen.GetObject();

    // Covers the same area as the seen picture, in a tint four fifths of the way to white.
    Image& secret = Kit::Picture(card, Art::Rounded(30), kArt, Lerp(color, kWhite, 0.8f));
    Kit::Icon(secret, "lock", Place::Center(0, 0, 92, 92), Lerp(color, kWhite, 0.5f));
    element.lockedObject = secret.GetObject();
    return element;
}

}  // namespace

void BuildPatternsPage(const StageContext& stage, SceneObject& page) {
    AddAlbumHeading(page);
    SceneObject& list = Kit::ScrollList(page, "PatternList", Place::Fill(0, 76, 0, 0), 0).content;
    auto& manager = stage.AddManager<PatternUIManager>("PatternUIManager");
    manager.patternData = Shared<PlayfieldContent>().patternData;

    const std::vector<PatternInfo>& patterns = manager.patternData.patterns;
    // Rounds up, so that a last row that is only partly filled gets its full height: 7 patterns
    // give (7 + 2) / 3 = 3 rows.
    const std::size_t rows = (patterns.size() + kColumns - 1) / kColumns;
    SceneObject& grid = Kit::Group(list, "Grid", Place::TopBand(0, static_cast<float>(rows) * (kCardHeight + kGap)));
    for (int index = 0; const PatternInfo& pattern : patterns) {
        manager.elements.emplace_back(AddCard(grid, index++, pattern.patternType));
    }
    // Comes after the loop, since it needs the complete list of cards.
    manager.SetAllPatternInfo();
}
