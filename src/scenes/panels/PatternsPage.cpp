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
constexpr Placement kArt = Place::Fill(12, 12, 12, 72);

// Tells how much of the collection has been seen.
class PatternTally final : public Component {
public:
    Ref<Text> label;
    Ref<Slider> bar;

    void OnEnable() override {
        const std::vector<PatternInfo>& all = Shared<PlayfieldContent>().patternData.patterns;
        const auto found = std::ranges::count_if(
            all, [](const PatternInfo& info) { return SaveManager::Instance()->IsPatternUnlocked(info.patternType); });
        label->SetText(fmt::format("{} of {} found", found, all.size()));
        bar->SetValue(static_cast<float>(found) / static_cast<float>(all.size()));
    }
};

void AddTally(SceneObject& page) {
    auto& tally = Kit::Group(page, "Tally", Place::TopBand(0, 76)).AddComponent<PatternTally>();
    tally.label = Kit::Label(tally, "", Place::Left(12, 0, 310, 56), {.size = 40, .align = TextAlign::Left});
    tally.bar = Kit::ProgressBar(tally, "Bar", Place::Fill(330, 18, 8, 18), Theme::kGold, Color::Hex(0xD3D7EE));
}

PatternUIElement& AddCard(SceneObject& row, int index, PatternType type) {
    constexpr std::array kTones{Tone::Blue, Tone::Red, Tone::Green, Tone::Purple, Tone::Orange};
    Image& card = Kit::Well(row, "Pattern", Place::Column(index % kColumns, kColumns, kGap));
    auto& element = card.GetObject().AddComponent<PatternUIElement>();
    element.info.patternInfo.patternType = type;
    element.patternName = Kit::Label(card, "", Place::BottomBand(10, 56, 14), {.size = 38});

    const Color color = Art::ColorOf(kTones.at(index % kTones.size()));
    Image& seen = Kit::Picture(card, Sprite::Box({.radius = 30, .color = color, .sheen = 0.25f}), kArt);
    element.icon = Kit::Picture(seen, {}, Place::Center(0, 0, 196, 196));
    element.unlockedObject = seen.GetObject();

    Image& secret = Kit::Picture(card, Art::Rounded(30), kArt, Color::Hex(0xD9DDF1));
    Kit::Icon(secret, "lock", Place::Center(0, 0, 92, 92), Color::Hex(0x9DA3C6));
    element.lockedObject = secret.GetObject();
    return element;
}

}  // namespace

void BuildPatternsPage(const StageContext& stage, SceneObject& page) {
    AddTally(page);
    SceneObject& list = Kit::ScrollList(page, "PatternList", Place::Fill(0, 76, 0, 0), kGap).content;
    auto& manager = stage.AddManager<PatternUIManager>("PatternUIManager");
    manager.patternData = Shared<PlayfieldContent>().patternData;

    Ref<SceneObject> row;
    for (int index = 0; const PatternInfo& pattern : manager.patternData.patterns) {
        if (index % kColumns == 0) {
            row = Kit::Group(list, "Row", Place::TopBand(0, 306));
        }
        manager.elements.emplace_back(AddCard(*row, index++, pattern.patternType));
    }
    manager.SetAllPatternInfo();
}
