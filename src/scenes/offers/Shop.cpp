/*
 * Builds the shop sheet, its rows of bundles and the manager that opens and closes it. What a row
 * says and gives comes from the shared OfferContent, looked up by the name of a BundleType. Each
 * row goes into the scroll list and also into ShopItems, beside the order data from the shared
 * remote assets. Last, the buttons are wired to the panel's controller, and both to the component
 * that sends events.
 */
#include <fmt/core.h>

#include "engine/core/EnumNames.h"
#include "offers/bundles/Bundle.h"
#include "offers/bundles/ShopItemOrderController.h"
#include "scenes/common/PanelSorting.h"
#include "scenes/offers/BundleKit.h"
#include "scenes/offers/OfferArt.h"
#include "scenes/offers/Offers.h"
#include "scenes/offers/RemoteAssets.h"
#include "scenes/stage/StageContext.h"
#include "scenes/stage/StageLayout.h"
#include "ui/PanelActivityController.h"

using namespace engine;

namespace {

constexpr float kHeading = 72;

// The spelling of the enum member is the key into offers.json. OfferContent expects one bundle for
// each BundleType as it loads, so renaming a member means renaming its bundle too.
const BundleContent& ContentOf(BundleType type) {
    return Shared<OfferContent>().BundleNamed(EnumName(type));
}

// A coloured frame with the title on its rim. Returns the paper inside.
SceneObject& AddRow(SceneObject& list, const BundleContent& content, Tone tone, float height) {
    Image& frame = Kit::Well(list, content.name + "Row", Place::TopBand(0, height), kWhite);
    frame.sprite = Sprite::Box({.radius = Theme::kRadius, .color = Art::ColorOf(tone), .sheen = 0.1f});
    Kit::Label(frame, content.title, Place::TopLeft(30, 0, 360, kHeading),
               {.size = 48, .color = kWhite, .align = TextAlign::Left});
    Kit::Label(frame, content.blurb, Place::TopRight(30, 4, 500, kHeading),
               {.size = 32, .color = kWhite, .align = TextAlign::Right});
    Image& paper = Kit::Well(frame, "Paper", Place::Fill(8, kHeading, 8, 8), Theme::kPaper);
    // The paper lies 8 inside the frame, so a radius smaller by 8 keeps the two curves parallel.
    paper.sprite = Art::Rounded(Theme::kRadius - 8);
    return paper.GetObject();
}

void AddClaim(Kit::Parent parent, BundleType type, const Placement& place) {
    const BundleContent& content = ContentOf(type);
    BundleKit::SellInShop(BundleKit::AddClaim(parent, "Shop" + content.name, content, place, 46), type);
}

SceneObject& AddPackRow(SceneObject& list, BundleType type) {
    const BundleContent& content = ContentOf(type);
    // Of the 232, the heading takes 72 and the lower rim 8. That leaves 152 for the paper, so art
    // of 132 has 10 above and below.
    SceneObject& paper = AddRow(list, content, BundleKit::ToneOf(content), 232);
    BundleKit::AddArt(paper, content, Place::Left(24, 0, 132, 132));
    BundleKit::AddChips(paper, content, Place::Left(200, 0, 436, 132), 136);
    AddClaim(paper, type, Place::Right(16, 0, 246, 128));
    // The paper is only the inside of the row. Its parent, the frame, is what stands in the list
    // and has to be moved to reorder it.
    return *paper.Parent();
}

SceneObject& AddTicketRow(SceneObject& list) {
    constexpr std::array kPacks{BundleType::Ticket10, BundleType::Ticket30, BundleType::Ticket100};
    // Three bundles share this row, and its title and blurb are those of the first one. The paper
    // is 364 - 72 - 8 = 284 high: the picture ends 130 from the top and the button begins 142 from
    // the bottom, which leaves 12 between them.
    SceneObject& paper = AddRow(list, ContentOf(kPacks.front()), Tone::Green, 364);
    for (int index = 0; const BundleType type : kPacks) {
        // The index goes up here, so the columns are 0 to 2 while the pictures below are asked for
        // with 1 to 3.
        SceneObject& column = Kit::Group(paper, "Pack", Place::Column(index++, kPacks.size()));
        Kit::Picture(column, OfferArt::Tickets(index), Place::Top(-60, 10, 120, 120));
        Kit::Label(column, fmt::format("x{}", ContentOf(type).tickets), Place::Top(66, 10, 130, 120), {.size = 56});
        AddClaim(column, type, Place::BottomBand(14, 128, 18));
    }
    return *paper.Parent();
}

}  // namespace

void BuildShop(const StageContext& stage) {
    SortingElement& sorting = AddSortedContainer(stage.sheets, "ShopPanel");
    const auto sheet = Kit::Sheet(*sorting.element, "Shop", "SHOP", Tone::Purple);
    SceneObject& list = Kit::ScrollList(sheet.body, "ShopList", Place::Fill(0, -22, 0, -20), 18).content;

    // The manager is a child of the stage's managers and not of the sheet, so hiding the sheet
    // does not switch off the components that must open it again.
    SceneObject& manager = stage.managers.AddChild("ShopManager");
    auto& order = manager.AddComponent<ShopItemOrderController>();
    order.orderData = &Shared<RemoteAssets>().shopOrder;
    // The order of this list fixes each row's index in ShopItems, from 0 for SuperPack to 4 for
    // the ticket row added after the loop. Moving or inserting a type shifts the indexes after it.
    for (const BundleType type :
         {BundleType::SuperPack, BundleType::ExtremePack, BundleType::StarterPack, BundleType::NoAdsPack}) {
        order.ShopItems.emplace_back(AddPackRow(list, type));
    }
    order.ShopItems.emplace_back(AddTicketRow(list));

    const auto open = Kit::SheetButton(stage.hud, "ShopButton", sheet, "storefront", StageLayout::kShop);
    auto& panel = manager.AddComponent<PanelActivityController>();
    panel.sortingElement = sorting;
    panel.panel = sheet.root;
    panel.openButton = open.object;

    auto& sender = manager.AddComponent<ShopPanelEventSender>();
    // The sender hears of the press itself here, and further down of the panel having opened or
    // closed, so these reach it as separate events.
    open.button.Clicked.Add({sender, &ShopPanelEventSender::ClickedPanel});
    open.button.Clicked.Add({panel, &PanelActivityController::OpenPanel});
    sheet.close.Clicked.Add({panel, &PanelActivityController::ClosePanel});
    panel.PanelOpened.Add({sender, &ShopPanelEventSender::PanelOpened});
    panel.PanelClosed.Add({sender, &ShopPanelEventSender::PanelClosed});
}
