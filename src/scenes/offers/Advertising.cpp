/*
 * Sets up advertising for one stage: the ad manager, its pacing on stages that are not bonus runs,
 * and the offer to be rid of advertisements. BuildAdvertising puts all of these components on one
 * manager object, then makes the corner button in the HUD and hands it to AddNoAdsPopUp, which
 * needs it to wire the opening of the panel. From there a PanelActivityController opens the pop-up
 * on a click of the corner button and closes it on a claim or a refusal.
 */
#include "offers/ads/AdManager.h"
#include "offers/ads/BannerNoAdsButtonManager.h"
#include "offers/bundles/Bundle.h"
#include "scenes/common/PanelSorting.h"
#include "scenes/offers/AdPacing.h"
#include "scenes/offers/BundleKit.h"
#include "scenes/offers/OfferArt.h"
#include "scenes/offers/OfferKit.h"
#include "scenes/offers/Offers.h"
#include "scenes/offers/RemoteAssets.h"
#include "scenes/stage/StageContext.h"
#include "scenes/stage/StageLayout.h"
#include "ui/PanelActivityController.h"

using namespace engine;

namespace {

void AddNoAdsPopUp(const StageContext& stage, SceneObject& manager, Button& open) {
    const BundleContent& content = Shared<OfferContent>().BundleNamed("NoAds");
    SortingElement& sorting = AddSortedContainer(stage.popUps, "NoAdsPanel");
    const auto popUp =
        Kit::PopUp(*sorting.element, "NoAdsPopUp", content.title, {.tone = Tone::Red, .hero = OfferArt::NoAds()});
    OfferKit::Twinkle(popUp.hero);
    Kit::Label(popUp.card, content.blurb, Kit::kPopUpMessage, {.wrap = true});
    Bundle& bundle = BundleKit::AddClaim(popUp.card, "NoAdsClaim", content, Kit::kPopUpAction, 62);
    // This registers the claim on the button before the closing handler is added below.
    BundleKit::SellInShop(bundle, BundleType::NoAds);

    auto& panel = manager.AddComponent<PanelActivityController>();
    panel.sortingElement = sorting;
    panel.panel = popUp.root;
    panel.openButton = open.GetObject();
    const Handler<> close{panel, &PanelActivityController::ClosePanel};
    open.Clicked.Add({panel, &PanelActivityController::OpenPanel});
    bundle.buttons.front()->Clicked.Add(close);
    Kit::LinkButton(popUp.card, "NoAdsDecline", "No thanks", Kit::kPopUpWayOut).button.Clicked.Add(close);
}

}  // namespace

void BuildAdvertising(const StageContext& stage) {
    SceneObject& manager = stage.managers.AddChild("AdManager");
    auto& ads = manager.AddComponent<AdManager>();
    ads.ResetInterTimeWithRewarded = true;
    ads.WaitForInter = Shared<RemoteAssets>().interstitialSeconds;
    // A bonus run is short and against the clock, so no interstitial interrupts it.
    if (!stage.IsBonus()) {
        auto& pacing = manager.AddComponent<AdPacing>();
        pacing.ads = ads;
        // This element has no panel of its own. It exists so that the pacing has something to mark
        // in the panels' order.
        pacing.turn = manager.AddComponent<SortingElement>();
    }

    SceneObject& corner = Kit::Group(stage.hud, "BannerCorner", StageLayout::kNoAds);
    // The button's own text is left empty because the picture and the caption are placed
    // separately inside it.
    const auto open = Kit::Button(corner, "NoAdsButton", "", Place::Fill(), {.tone = Tone::Mist});
    Kit::Picture(open.object, OfferArt::NoAds(), Place::Top(0, 6, 74, 74));
    Kit::Label(open.object, "NO ADS", Place::BottomBand(Theme::kLip, 38, 8), {.size = 30});
    manager.AddComponent<BannerNoAdsButtonManager>().panel = corner;
    AddNoAdsPopUp(stage, manager, open.button);
}
