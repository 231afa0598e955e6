/*
 * Builds the ball panel, a sheet with three tabs, and the button that opens it. The tab bar and
 * empty pages come first, then the page builders fill the pages, and last the opener is wired to
 * the shop and the levels. The switcher on the sheet's body holds highlights and pages by index,
 * so the order of the tab table decides which builder gets which page.
 */
#include <array>

#include "playfield/looks/ShopManager.h"
#include "playfield/looks/UIBallUnlockManager.h"
#include "scenes/common/PanelSorting.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/BallPanelPages.h"
#include "scenes/panels/Panels.h"
#include "scenes/stage/StageContext.h"
#include "scenes/stage/StageLayout.h"
#include "template/save/SaveManager.h"
#include "ui/PanelActivityController.h"
#include "ui/PanelEventSenders.h"
#include "ui/PanelSwitcher.h"

using namespace engine;

namespace {

// The label is both the caption and the stem of the object names: Shop gives ShopTab and ShopPage.
// The member function is what a click on the tab calls.
struct Tab {
    const char* label;
    const char* icon;
    void (PanelSwitcher::*open)() const;
};

// The order must match the pages that BuildBallPanel takes by number: 0 for the shop, 1 for the
// ball levels, 2 for the patterns.
constexpr std::array<Tab, 3> kTabs{{{"Shop", "shopping_bag", &PanelSwitcher::SwitchShopPanel},
                                    {"Balls", "bubble_chart", &PanelSwitcher::SwitchBallSetPanel},
                                    {"Patterns", "local_florist", &PanelSwitcher::SwitchPatternPanel}}};

// Keeps a tab's caption readable on its highlight and off it.
class TabCaption final : public Component {
public:
    Ref<Image> highlight;
    Ref<Text> label;

    // Looks at the highlight itself, so whatever enables or disables it need not know of the
    // caption.
    void OnLateUpdate() override { label->color = Art::InkOn(highlight->IsEnabled() ? Tone::Blue : Tone::Mist); }
};

Image& AddTab(SceneObject& bar, int index, PanelSwitcher& switcher) {
    const Tab& tab = kTabs.at(index);
    const Kit::ButtonParts parts =
        Kit::Button(bar, std::string(tab.label) + "Tab", tab.label, Place::Column(index, kTabs.size(), 16),
                    {Tone::Mist, Sprite::Icon(tab.icon), Theme::kBodyText});
    parts.button.Clicked.Add({switcher, tab.open});

    Image& highlight = Kit::Picture(parts.face, Art::Slab(Tone::Blue), Place::Fill(-1));
    highlight.GetObject().SetSiblingIndex(0);
    auto& caption = parts.object.AddComponent<TabCaption>();
    caption.highlight = highlight;
    caption.label = parts.label;
    return highlight;
}

PanelSwitcher& BuildTabs(SceneObject& body) {
    auto& switcher = body.AddComponent<PanelSwitcher>();
    SceneObject& bar = Kit::Group(body, "Tabs", Place::TopBand(0, Theme::kTouchSize));
    for (int index = 0; index < std::ssize(kTabs); ++index) {
        // Both lists grow by one in each pass, so one index stands for a tab's highlight and its
        // page.
        switcher.buttonImages.emplace_back(AddTab(bar, index, switcher));
        SceneObject& page = Kit::Group(body, std::string(kTabs.at(index).label) + "Page", Place::Fill(0, 140, 0, -16));
        page.SetActive(index == 0);
        switcher.panels.emplace_back(page);
    }
    return switcher;
}

PanelActivityController& BuildOpener(const StageContext& stage, const Kit::SheetParts& sheet, SortingElement& sorting) {
    const auto open = Kit::SheetButton(stage.hud, "BallsButton", sheet, "palette", StageLayout::kBallPanel);
    auto& panel = stage.AddManager<PanelActivityController>("BallPanelOpener");
    panel.sortingElement = sorting;
    panel.panel = sheet.root;
    panel.openButton = open.object;

    auto& sender = panel.GetObject().AddComponent<BallPanelEventSender>();
    // Added ahead of the opening. The close button reports no click; its effect is reported
    // through PanelClosed.
    open.button.Clicked.Add({sender, &BallPanelEventSender::ClickedPanel});
    open.button.Clicked.Add({panel, &PanelActivityController::OpenPanel});
    sheet.close.Clicked.Add({panel, &PanelActivityController::ClosePanel});
    panel.PanelOpened.Add({sender, &BallPanelEventSender::PanelOpened});
    panel.PanelClosed.Add({sender, &BallPanelEventSender::PanelClosed});
    return panel;
}

}  // namespace

void BuildBallPanel(const StageContext& stage) {
    SortingElement& sorting = AddSortedContainer(stage.sheets, "BallsTurn");
    const Kit::SheetParts sheet = Kit::Sheet(*sorting.element, "Balls", "BALLS");
    // A reference into the switcher, which lives on the sheet's body, so the list is not copied.
    const auto& pages = BuildTabs(sheet.body).panels;
    ShopManager& shop = BuildSetShopPage(stage, *pages[0]);
    UIBallUnlockManager& levels = BuildBallLevelsPage(stage, *pages[1]);
    BuildPatternsPage(stage, *pages[2]);

    // A bundle changes the worn set behind the shop's back, and the levels that a stage starts with are not announced.
    PanelActivityController& opener = BuildOpener(stage, sheet, sorting);
    opener.PanelOpened.Add({shop, &ShopManager::SetSelectButton});
    // The level is read at each opening, not once here, so that balls gained while the stage runs
    // are counted.
    opener.PanelOpened.Add({levels, [&levels] { levels.UnlockBall(SaveManager::Instance()->GetMaxBallLevel()); }});
}
