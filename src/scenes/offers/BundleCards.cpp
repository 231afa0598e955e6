/*
 * Builds a pop-up card for each member of BundlePopUpType and registers it with the
 * BundlePopUpManager, which also receives the remote order of the bundles. All cards share one
 * sorted container, and the BundlePopUpTimer on it is told which of them hold ball sets. On a
 * claim, control passes from the button to the card's controller, from there to the bundle, and
 * back to the card through the bundle's Claimed event.
 */
#include "engine/core/EnumNames.h"
#include "offers/bundles/Bundle.h"
#include "offers/bundles/BundlePopUpCardController.h"
#include "offers/bundles/BundlePopUpManager.h"
#include "offers/bundles/BundlePopUpTimer.h"
#include "scenes/common/PanelSorting.h"
#include "scenes/offers/BundleKit.h"
#include "scenes/offers/OfferKit.h"
#include "scenes/offers/Offers.h"
#include "scenes/offers/RemoteAssets.h"
#include "scenes/stage/StageContext.h"

using namespace engine;

namespace {

// The card hangs in the shared container, while its controller lives on a child of the manager, so
// hiding the card leaves the controller running.
void AddCard(BundlePopUpCardController& controller, SceneObject& container, const BundleContent& content) {
    const auto popUp =
        Kit::PopUp(container, content.name, content.title, {.tone = BundleKit::ToneOf(content), .height = 1080});
    if (!content.ballSet) {
        OfferKit::Twinkle(popUp.hero);
    }
    BundleKit::AddArt(popUp.hero, content, Place::Center(0, 0, 330, 330));
    Kit::Label(popUp.card, content.blurb, Place::TopBand(Kit::kBelowHero + 10, 80, 48), {.size = 48});
    BundleKit::AddChips(popUp.card, content, Place::TopBand(Kit::kBelowHero + 110, 220, 40), 230);

    Bundle& bundle =
        BundleKit::AddClaim(popUp.card, content.name + "Claim", content, Place::Bottom(0, 64, 640, 156), 62);
    Button& close = Kit::CornerClose(popUp.card, content.name + "Close");
    controller.bundle = bundle;
    controller.cardObject = popUp.root;
    controller.closeButton = close.GetObject();
    // The button calls the controller, and the controller's ClaimEvent claims the bundle. Adding
    // BundleKit::SellInShop here as well would connect the button to Bundle::Claim a second time.
    bundle.buttons.front()->Clicked.Add({controller, &BundlePopUpCardController::Claim});
    controller.ClaimEvent.Add({bundle, &Bundle::Claim});
    // Whoever has claimed need not wait for the way out.
    bundle.Claimed.Add({close, [&close] { close.GetObject().SetActive(true); }});
    close.Clicked.Add({controller, &BundlePopUpCardController::DeactivateCard});
}

}  // namespace

void BuildBundleCards(const StageContext& stage) {
    SceneObject& container = *AddSortedContainer(stage.popUps, "Bundles").element;
    auto& clock = container.AddComponent<BundlePopUpTimer>();
    auto& manager = stage.AddManager<BundlePopUpManager>("BundleManager");
    // The manager keeps a pointer to the shared order, not a copy, so the RemoteAssets must
    // outlive it.
    manager.sortInfo = &Shared<RemoteAssets>().bundleOrder;

    for (const auto& kind : kEnumMembers<BundlePopUpType>) {
        // The enum member's name is the key to the content, so a new member needs a bundle of
        // exactly the same name.
        const BundleContent& content = Shared<OfferContent>().BundleNamed(kind.name);
        auto& controller =
            manager.GetObject().AddChild(content.name + "Manager").AddComponent<BundlePopUpCardController>();
        controller.type = kind.value;
        AddCard(controller, container, content);
        manager.bundlePopUpInfos.push_back({kind.value, controller});
        // Testing ballSet first is what makes it valid to dereference it below.
        if (content.ballSet) {
            clock.bundleBallSetBundleInfos.push_back({kind.value, {*content.ballSet, content.name}});
        }
    }
}
