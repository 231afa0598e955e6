/*
 * Assembles the offers of a stage by calling the builder of each part in turn. Advertising comes
 * first and is all that a bonus stage gets. Other stages go on to the remote configuration, the
 * boosts, a row that three builders fill with buttons, the bundle cards and the shop.
 */
#include "scenes/offers/Offers.h"

#include "offers/remote/RemoteConfig.h"
#include "scenes/kit/Kit.h"
#include "scenes/offers/RemoteAssets.h"
#include "scenes/playfield/Boards.h"
#include "scenes/playfield/PlayfieldContent.h"
#include "scenes/stage/StageContext.h"

using namespace engine;

namespace {

void BuildRemoteConfig(const StageContext& stage) {
    auto& assets = Shared<RemoteAssets>();
    auto& remote = stage.AddManager<RemoteConfig>("RemoteConfig");
    remote.colorList = Shared<PlayfieldContent>().GroundColors();
    remote.BonusLevelOptions = assets.bonusOptions;
    remote.LevelShapeIndexes = StageBoardTemplates();
    // From here on the manager gets addresses inside the shared assets, not values of its own. The
    // shop takes the address of the same shopOrder, so what is written through one pointer is seen
    // through the other.
    remote.groundColors = &assets.groundColors;
    remote.rewardedInfo = &assets.offerOrder;
    remote.bonusStageData = &assets.bonusStages;
    remote.bundleOfferInfo = &assets.bundleOrder;
    remote.rateUsWaitInfo = &assets.rateUsWait;
    remote.shopOrderData = &assets.shopOrder;
}

}  // namespace

void BuildOffers(const StageContext& stage, const Playfield& playfield) {
    BuildAdvertising(stage);
    if (stage.IsBonus()) {
        return;
    }
    BuildRemoteConfig(stage);
    BuildBoosts(stage, playfield);
    // Straight after the play area: all that is drawn before a ball model costs twice as much to fill.
    SceneObject& row = Kit::Group(stage.hud, "OfferRow");
    row.SetSiblingIndex(1);
    BuildOfferCards(stage, row, playfield);
    BuildBallOffers(stage, row);
    BuildSpecialBallOffer(stage, row, playfield);
    BuildBundleCards(stage);
    BuildShop(stage);
}
