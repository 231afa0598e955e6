/*
 * Builds the login controller with the stage's upgrades and the offline tiers, then the pop-up
 * that offers the offline income. The pop-up's manager receives the texts, the panel and the place
 * in the sorted turn, and the buttons call back into it. It borrows the coin burst of the money
 * display, which must therefore be built earlier.
 */
#include "scenes/stage/OfflineIncome.h"

#include "economy/offline/OfflineIncomePopUpManager.h"
#include "scenes/common/PanelSorting.h"
#include "scenes/kit/Kit.h"
#include "scenes/stage/StageTables.h"
#include "scenes/stage/Tickets.h"
#include "ui/widgets/UIMoneyParticleManager.h"

using namespace engine;

namespace {

void BuildLoginController(const StageContext& stage) {
    const auto& tables = Shared<StageTables>();
    auto& login = stage.AddManager<LoginController>("LoginController");
    // The tables are indexed by the stage's index, so each stage gets the upgrades that it sells
    // itself.
    login.allUpgrades = tables.upgrades.at(stage.index).upgrades;
    login.constantInfos = tables.offlineTiers;
    login.maxOfflineIncome = tables.maxOfflineIncome;
}

// Fills in the manager's offer text and ticket badge as well as wiring the click, so the manager
// has to exist before the button does.
void AddDoubleClaim(OfflineIncomePopUpManager& manager, SceneObject& card) {
    const Kit::ButtonParts claim = Kit::Button(card, "OfflineClaimDouble", "DOUBLE IT", Place::Bottom(0, 200, 640, 184),
                                               {.tone = Tone::Purple, .icon = Art::AdMark()});
    // The label gives up the lower 96 units of the face, where the sum is shown.
    claim.label.GetRect().SetPlacement(Place::Fill(20, 16, 20, 96));
    claim.button.Clicked.Add({&manager, &OfflineIncomePopUpManager::ClaimRewarded});
    manager.rewardedOfferText =
        Kit::Label(claim.face, "", Place::Fill(20, 88, 20, 26), {.size = 58, .color = kWhite, .icon = Art::Coin()});
    manager.ticketIcon = AddTicketBadge(claim.object);
}

}  // namespace

void BuildOfflineIncome(const StageContext& stage) {
    BuildLoginController(stage);

    SortingElement& sorting = AddSortedContainer(stage.popUps, "OfflineTurn");
    const Kit::PopUpParts popUp = Kit::PopUp(*sorting.element, "Offline", "WELCOME BACK!",
                                             {.tone = Tone::Blue, .hero = Art::CoinPile(), .height = 1110});
    auto& manager = stage.AddManager<OfflineIncomePopUpManager>("OfflineIncomePopUpManager");
    manager.sortingElement = sorting;
    manager.panel = popUp.root;
    // Dereferenced at once, so this fails unless BuildMoneyDisplay has already run.
    manager.dollarBlastParticle = FindFirst<UIMoneyParticleManager>()->particle;
    // Neither claim button is wired to close the panel. It closes when the manager raises Paid, or
    // through the corner button.
    manager.Paid.Add({&manager, &OfflineIncomePopUpManager::DisablePanel});

    Kit::Label(popUp.card, "While you were away you earned", Place::TopBand(Kit::kBelowHero + 10, 60, 56),
               {.color = Theme::kSoftInk});
    manager.offerText =
        Kit::Label(popUp.card, "", Place::TopBand(Kit::kBelowHero + 76, 120, 56), {.size = 104, .icon = Art::Coin()});
    AddDoubleClaim(manager, popUp.card);
    // This button reaches up to 48 + 128 = 176, which leaves a gap of 24 below the double claim at
    // 200.
    Kit::Button(popUp.card, "OfflineClaim", "COLLECT", Place::Bottom(0, 48, 640, 128), {.icon = Sprite::Icon("done")})
        .button.Clicked.Add({&manager, &OfflineIncomePopUpManager::ClaimOffer});
    Kit::CornerClose(popUp.card, "OfflineClose").Clicked.Add({&manager, &OfflineIncomePopUpManager::DisablePanel});
}
