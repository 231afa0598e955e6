/*
 * Builds the shop page with one row for each ball set on offer. A row shows the set's balls and
 * has two sides, one for a locked set and one for an owned set, both handed to the row's manager.
 * The offer decides which kind of manager the row gets: one for money or free claims, or one that
 * counts advertisements. All the managers end up in the shop's list, in the order of the offers.
 */
#include "engine/canvas/Transition.h"
#include "engine/core/Shared.h"
#include "playfield/looks/AdBallSetButtonManager.h"
#include "playfield/looks/AdBallSetSaveController.h"
#include "playfield/looks/ShopManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/BallPanelPages.h"
#include "scenes/panels/PanelContent.h"
#include "scenes/playfield/BallLooks.h"
#include "scenes/stage/StageContext.h"

using namespace engine;

namespace {

constexpr float kRowHeight = 276;
// Ends 16 + 128 = 144 below the top of the row, while the shelf starts at 276 - 16 - 104 = 156, so
// the two do not overlap.
constexpr Placement kAction = Place::TopRight(20, 16, 320, 128);
constexpr Placement kShelf = Place::BottomBand(16, 104, 20);

void AddPreview(Image& row, int set) {
    SceneObject& shelf = Kit::Row(row, "Preview", kShelf, 15);
    // One ball from each level, all of the same set. The index is checked, so a level with too few
    // looks throws.
    for (const auto& level : Shared<BallLooks>().byLevel) {
        Kit::Picture(shelf, level->ballVisuals.at(set).icon, Place::Center(0, 0, 97, 97));
    }
}

void AddHeading(SceneObject& parent, const BallSetOffer& offer, const Sprite& icon) {
    Kit::Label(parent, offer.name, Place::TopLeft(32, 20, 460, 64),
               {.size = 52, .align = TextAlign::Left, .icon = icon});
    Kit::Label(parent, offer.blurb, Place::TopLeft(32, 82, 460, 44),
               {.size = 34, .color = Theme::kSoftInk, .align = TextAlign::Left});
}

// Hands the manager what it needs to show a set as worn or not: the frame, the check mark, and the
// button with its caption and two sprites.
void BuildOwnedSide(BallSetButtonManager& manager, const BallSetOffer& offer, ShopManager& shop) {
    SceneObject& owned = Kit::Group(manager, "Owned");
    manager.unlockedObject = owned;
    AddHeading(owned, offer, {});
    manager.selectedBackground = Kit::Picture(owned, Art::Frame(8), Place::Fill(), Theme::kBlue);
    manager.selectedCheck =
        Kit::Picture(owned, Art::Medal("done", Color::Hex(0x1FAE58)), Place::TopRight(354, 40, 76, 76));

    const auto select = Kit::Button(owned, offer.name + "Select", "SELECT", kAction,
                                    {.tone = Tone::Blue, .icon = Sprite::Icon("brush"), .textSize = 46});
    select.face.disabledSprite = {};
    select.button.Clicked.Add({manager, &BallSetButtonManager::SelectThisSet});
    // Added after SelectThisSet, so that the shop follows the new choice. The opening of the panel
    // calls the same method.
    select.button.Clicked.Add({shop, &ShopManager::SetSelectButton});
    auto& arrival = select.object.AddComponent<Transition>();
    arrival.hiddenScale = 0.5f;
    // The button takes no time to leave, and only its arrival is animated.
    arrival.leaveTime = 0;
    manager.selectButton = select.button;
    manager.selectButtonImage = select.face;
    manager.selectText = select.label;
    manager.nonSelectedSprite = select.face.sprite;
    manager.selectedSprite = Sprite::Box({.radius = Theme::kRadius, .color = Theme::kInk});
}

// The row of balls is the big control. Returns the caption of the small one.
Text& BuildLockedSide(BallSetButtonManager& manager, const BallSetOffer& offer, const Kit::ButtonStyle& style,
                      const Handler<>& unlock) {
    SceneObject& locked = Kit::Group(manager, "Locked");
    manager.lockedObject = locked;
    AddHeading(locked, offer, Sprite::Icon("lock"));
    // Takes the same placement as the preview, so that the area to press lies exactly over the
    // balls. It runs the same handler as the small button.
    manager.bigButton = Kit::MakePressable(Kit::Group(locked, offer.name + "Shelf", kShelf));
    manager.bigButton->Clicked.Add(unlock);

    const Kit::ButtonParts small = Kit::Button(locked, offer.name + "Unlock", "FREE", kAction, style);
    small.button.Clicked.Add(unlock);
    manager.smallButton = small.button;
    return small.label;
}

BallSetButtonManager& SellForMoney(Image& row, const BallSetOffer& offer) {
    auto& manager = row.GetObject().AddComponent<BallSetButtonManager>();
    manager.price = offer.price;
    // A price of 0 marks a free set. It is claimed and not bought, so the handler below is chosen
    // by this flag, which must be set first.
    manager.claimOnly = offer.price == 0;
    const Handler<> unlock{manager,
                           manager.claimOnly ? &BallSetButtonManager::Claim : &BallSetButtonManager::Unlock_Button};
    manager.costText = BuildLockedSide(manager, offer, {.icon = Art::Coin()}, unlock);
    return manager;
}

BallSetButtonManager& SellForAds(const StageContext& stage, Image& row, const BallSetOffer& offer) {
    auto& manager = row.GetObject().AddComponent<AdBallSetButtonManager>();
    manager.requiredNumberOfAd = offer.ads;
    // The caption of the small button serves as the progress text here, where a set sold for money
    // uses it for the cost.
    manager.progressText = BuildLockedSide(manager, offer, {.tone = Tone::Purple, .icon = Art::AdMark()},
                                           {manager, &AdBallSetButtonManager::WatchVideo});

    auto& record = stage.AddManager<AdBallSetSaveController>(offer.name + "Record");
    // Made from the set's name, so names must differ between sets, and renaming a set in
    // panels.json also changes its guid.
    record.savedata.guid = "ball-set-" + offer.name;
    record.adBallSetButtonManager = manager;
    return manager;
}

}  // namespace

ShopManager& BuildSetShopPage(const StageContext& stage, SceneObject& page) {
    auto& shop = page.AddComponent<ShopManager>();
    SceneObject& list = Kit::ScrollList(page, "SetList", Place::Fill(), 16).content;
    for (int set = 0; const BallSetOffer& offer : Shared<PanelContent>().ballSets) {
        Image& row = Kit::Well(list, offer.name + "Set", Place::TopBand(0, kRowHeight), offer.tint);
        AddPreview(row, set);
        // An offer of 3 advertisements goes to the first branch. A price of 1500 goes to the
        // second, and so does a free set, with 0 in both fields.
        BallSetButtonManager& manager = offer.ads > 0 ? SellForAds(stage, row, offer) : SellForMoney(row, offer);
        // The number is raised only here, after the preview has used it, so both refer to the same
        // set.
        manager.ballSetData = {set++, offer.name};
        BuildOwnedSide(manager, offer, shop);
        shop.ballSetButtons.emplace_back(manager);
    }
    return shop;
}
