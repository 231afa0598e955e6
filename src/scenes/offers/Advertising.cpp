#include "offers/ads/AdManager.h"
#include "offers/ads/BannerNoAdsButtonManager.h"
#include "offers/bundles/Bundle.h"
#include "scenes/common/PanelSorting.h"
#include "scenes/offers/BundleKit.h"
#include "scenes/offers/OfferArt.h"
#include "scenes/offers/OfferKit.h"
#include "scenes/offers/Offers.h"
#include "scenes/offers/RemoteAssets.h"
#include "scenes/stage/StageContext.h"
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
    // A bonus run is short and against the clock, so nothing interrupts it.
    ads.AutoInter = !stage.IsBonus();
    ads.ResetInterTimeWithRewarded = true;
    ads.WaitForInter = Shared<RemoteAssets>().interstitialSeconds;

    const auto open =
        Kit::Button(stage.hud, "NoAdsButton", "", Place::BottomRight(12, 6, 150, 128), {.tone = Tone::Paper});
    Kit::Picture(open.object, OfferArt::NoAds(), Place::Top(0, 8, 72, 72));
    Kit::Label(open.object, "NO ADS", Place::BottomBand(Theme::kLip, 38, 8), {.size = 30});
    manager.AddComponent<BannerNoAdsButtonManager>().panel = open.object;
    AddNoAdsPopUp(stage, manager, open.button);
}
