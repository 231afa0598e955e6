/*
 * Puts the balance card on the HUD layer, with the counter's coin and figure on top and the income
 * line below, and builds the coin burst on the overlay layer. The counter and the burst's manager
 * become children of the stage's managers, while the income controller sits on the card itself and
 * is handed to the calculator. The upgrade tables must already be in place, because the income
 * upgrade is looked up here.
 */
#include "scenes/stage/MoneyDisplay.h"

#include "economy/income/EarnedMoneyAmountCalculator.h"
#include "economy/income/IncomeInfoTextController.h"
#include "economy/income/MoneyCounter.h"
#include "economy/upgrades/UpgradeInfoManager.h"
#include "engine/graphics/ParticleSystem.h"
#include "scenes/kit/Kit.h"
#include "scenes/stage/StageLayout.h"
#include "ui/widgets/UIMoneyParticleManager.h"

using namespace engine;

namespace {

void BuildCoinBurst(const StageContext& stage) {
    SceneObject& stand = Kit::ModelStand(stage.overlays, "CoinBurst", Place::Center(0, 0, 0, 0));
    auto& coins = stand.AddChild("Coins").AddComponent<ParticleSystem>();
    coins.motif = Motif::Coin;
    coins.startColor = Theme::kGold;
    coins.burstCount = 36;
    coins.lifetime = {0.8f, 1.3f};
    coins.speed = {700, 1700};
    coins.size = {60, 96};
    coins.endSize = 0.7f;
    coins.spread = 65;
    coins.gravity = 2200;
    coins.drag = 1.2f;
    coins.spin = 420;
    coins.tumbles = true;
    // The offline pop-up later takes this same particle system from the manager, so the burst has
    // to be built before it.
    stage.AddManager<UIMoneyParticleManager>("UIMoneyParticleManager").particle = coins;
}

}  // namespace

void BuildMoneyDisplay(const StageContext& stage, EarnedMoneyAmountCalculator& calculator) {
    Image& card = Kit::Card(stage.hud, "Money", StageLayout::kMoney, 52);

    auto& counter = stage.AddManager<MoneyCounter>("MoneyCounter");
    counter.moneyIcon = Kit::Picture(card, Art::Coin(), Place::Left(20, 2, 88, 88)).GetTransform();
    // The coin ends at 20 + 88 = 108, so texts that start at 126 stay clear of it.
    counter.moneyText = Kit::Label(card, "0", Place::Fill(126, 10, 22, 62), {.size = 80});
    // It beats on nearly every bounce, so it has to be gentle.
    counter.scaleConstantForAnimation = 1.12f;
    counter.moneyTextAnimationTime = 0.16f;

    auto& income = card.GetObject().AddComponent<IncomeInfoTextController>();
    income.incomeInfoText = Kit::Label(card, "", Place::Fill(126, 96, 22, 18), {.size = 42, .color = Theme::kSoftInk});
    // The lookup is dereferenced at once, so an UpgradeInfoManager with its tables filled must
    // exist by now.
    income.incomeUpgrade = FindFirst<UpgradeInfoManager>()->GetUpgrade(stage.index, UpgradeType::IncomeUpgrade);
    // In halves, the first few dollars a second would be shown nearly a tenth too low.
    income.roundNumber = 1;
    calculator.incomeInfoTextController = income;

    BuildCoinBurst(stage);
}
