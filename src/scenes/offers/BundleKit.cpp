/*
 * Turns a BundleContent into the things that show and sell it: the claim button with its Bundle
 * and items, a picture, a row of chips and a colour. The same fields drive them all, so a new kind
 * of content has to be added to AddItems for the reward and to AddChips for the display, and
 * perhaps to AddArt and ToneOf. AddClaim leaves the button's click unconnected; a caller either
 * uses SellInShop or wires it through a controller of its own.
 */
#include "scenes/offers/BundleKit.h"

#include <fmt/core.h>

#include "engine/canvas/ShineEffect.h"
#include "engine/core/Shared.h"
#include "offers/bundles/Bundle.h"
#include "offers/bundles/BundleItems.h"
#include "scenes/offers/OfferArt.h"
#include "scenes/offers/OfferKit.h"
#include "scenes/playfield/BallLooks.h"

using namespace engine;

namespace BundleKit {
namespace {

// Adds the item to the bundle's object and to its list, then returns it so that the caller can
// fill in the amount. The list's order is the order of these calls.
template <class Item>
Item& AddItem(Bundle& bundle) {
    auto& item = bundle.GetObject().AddComponent<Item>();
    bundle.bundleItems.emplace_back(item);
    return item;
}

void AddItems(Bundle& bundle, const BundleContent& content) {
    bundle.bundleName = content.name;
    // Money and tickets are always welcome. Without them, a bundle is worth only what the player does not own yet.
    bundle.checkContent = content.cash == 0 && content.tickets == 0;
    // An amount of zero adds no item, so the list holds just what the bundle really gives.
    if (content.cash > 0) {
        AddItem<Cash>(bundle).cashAmount = content.cash;
    }
    if (content.tickets > 0) {
        AddItem<Tickets>(bundle).ticketCount = content.tickets;
    }
    if (content.noAds) {
        AddItem<NoAds>(bundle);
    }
    if (content.ballSet) {
        AddItem<BallPack>(bundle).ballSetData = {*content.ballSet, content.name};
    }
}

// Levels and sets both count from zero, and both have to exist in the shared looks.
const BallVisual& LookOf(int level, int set) {
    return Shared<BallLooks>().byLevel.at(level)->ballVisuals.at(set);
}

void AddBallHeap(Parent parent, int set, const Placement& place) {
    // The spots run from the small outer balls to the large middle one, and the looks below are
    // listed in step with them: the first spot, at the far left, goes with level 4 and the last,
    // in the middle, with level 0.
    const std::vector<OfferKit::BallSpot> heap{{{-0.82f, -0.2f}, 0.42f},
                                               {{0.82f, -0.2f}, 0.42f},
                                               {{-0.48f, -0.08f}, 0.6f},
                                               {{0.48f, -0.08f}, 0.6f},
                                               {{0, -0.04f}, 0.76f}};
    std::vector<ObjectTemplate> looks;
    // These levels are fixed, so the shared looks must hold at least five, whereas AddChips adapts
    // to however many there are.
    for (const int level : {4, 3, 2, 1, 0}) {
        looks.push_back(LookOf(level, set).levelPrefab);
    }
    OfferKit::ShowBalls(parent, place, heap, looks);
}

// The more it holds, the more spills out around the present.
Sprite Treasure(const BundleContent& content) {
    // Orange has a paper colour of its own. The other tones are taken from the palette and moved
    // 16 percent towards white.
    const Color paper =
        ToneOf(content) == Tone::Orange ? Color::Hex(0xFF7A2F) : Lerp(Art::ColorOf(ToneOf(content)), kWhite, 0.16f);
    std::vector<SpriteLayer> layers;
    // The layers are painted from back to front, so these two are added first in order to peep out
    // from behind the present. The limit of 10 tickets is also the one in ToneOf.
    if (content.tickets >= 10) {
        layers.push_back({Art::Coin(), kWhite, 0.3f, {-0.4f, 0.26f}});
        layers.push_back({Art::Ticket(), kWhite, 0.38f, {0.4f, 0.26f}});
    }
    layers.push_back({OfferArt::Gift(paper, Theme::kGold), kWhite, 0.86f, {0, 0.06f}});
    layers.push_back({Art::CoinPile(), kWhite, 0.5f, {-0.32f, -0.26f}});
    layers.push_back({content.noAds ? OfferArt::NoAds() : Art::Ticket(), kWhite, 0.44f, {0.33f, -0.28f}});
    return Sprite::Layers(std::move(layers));
}

// The proportions fill the chip exactly. At a height of 220 the picture starts 15.4 from the top
// and is 123.2 high, ending at 138.6; the text is 72.6 high and ends 8.8 above the bottom, so it
// starts at 138.6 too.
void AddChip(SceneObject& row, Vector2 size, Sprite art, std::string_view text) {
    Image& chip = Kit::Well(row, "Chip", Place::Center(0, 0, size.x, size.y));
    const float side = size.y * 0.56f;
    Kit::Picture(chip, std::move(art), Place::Top(0, size.y * 0.07f, side, side));
    Kit::Label(chip, text, Place::BottomBand(size.y * 0.04f, size.y * 0.33f, 10), {.size = size.y * 0.25f});
}

}  // namespace

Bundle& AddClaim(Parent parent, std::string name, const BundleContent& content, const Placement& place,
                 float textSize) {
    const Kit::ButtonParts claim =
        Kit::Button(parent, std::move(name), "CLAIM", place, {.icon = Sprite::Icon("redeem"), .textSize = textSize});
    claim.object.AddComponent<ShineEffect>();
    // The second label takes the first one's placement, and the two opposite conditions below show
    // one of them at a time, depending on whether the button can still be pressed.
    Text& owned = Kit::Label(claim.object, "YOURS", claim.label.GetRect().GetPlacement(),
                             {.size = textSize, .color = kWhite, .icon = Sprite::Icon("check")});
    // The capture binds to the button itself and not to the local `claim`, which is gone once this
    // function returns.
    OfferKit::ShowWhile(claim.label, [&button = claim.button] { return button.interactable; });
    OfferKit::ShowWhile(owned, [&button = claim.button] { return !button.interactable; });

    auto& bundle = claim.object.AddComponent<Bundle>();
    bundle.buttons = {claim.button};
    AddItems(bundle, content);
    return bundle;
}

// Needs a bundle from AddClaim, since it takes the first of its buttons. The event sender is
// registered ahead of the claim.
void SellInShop(Bundle& bundle, BundleType type) {
    auto& sender = bundle.GetObject().AddComponent<BundleEventSender>();
    sender.bundleType = type;
    Button& button = *bundle.buttons.front();
    button.Clicked.Add({sender, &BundleEventSender::Clicked});
    button.Clicked.Add({bundle, &Bundle::Claim});
}

// A ball set takes precedence over everything else in the bundle. Without one, cash decides
// between the present and the plain no-ads sign.
void AddArt(Parent parent, const BundleContent& content, const Placement& place) {
    if (content.ballSet) {
        AddBallHeap(parent, *content.ballSet, place);
    } else {
        Kit::Picture(parent, content.cash > 0 ? Treasure(content) : OfferArt::NoAds(), place);
    }
}

// The tests match those in AddItems, so that the chips promise what the claim hands out.
void AddChips(Parent parent, const BundleContent& content, const Placement& place, float chipWidth) {
    SceneObject& row = Kit::Row(parent, "Contents", place, 14);
    const Vector2 size(chipWidth, place.size.y);
    if (content.cash > 0) {
        AddChip(row, size, Art::CoinPile(), fmt::format("{}", content.cash));
    }
    if (content.tickets > 0) {
        AddChip(row, size, Art::Ticket(), fmt::format("x{}", content.tickets));
    }
    if (content.noAds) {
        AddChip(row, size, OfferArt::NoAds(), "No ads");
    }
    if (content.ballSet) {
        // The strip for a ball set has a fixed size and ignores chipWidth, because it holds one
        // icon for each ball level.
        Image& strip = Kit::Well(row, "Levels", Place::Center(0, 0, 764, 132));
        const int levels = static_cast<int>(Shared<BallLooks>().byLevel.size());
        SceneObject& line = Kit::Row(strip, "Balls", Place::Fill(), 10);
        for (int level = 0; level < levels; ++level) {
            Kit::Picture(line, LookOf(level, *content.ballSet).icon, Place::Center(0, 0, 82, 82));
        }
    }
}

// The first match wins. A bundle with no ads, cash and 12 tickets is purple, because the ticket
// count is looked at only when there is neither a ball set nor no ads.
Tone ToneOf(const BundleContent& content) {
    if (content.ballSet) {
        return Tone::Purple;
    }
    if (content.noAds) {
        return content.cash > 0 ? Tone::Purple : Tone::Red;
    }
    return content.tickets >= 10 ? Tone::Orange : Tone::Blue;
}

}  // namespace BundleKit
