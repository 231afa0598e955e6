/*
 * Applies one level and then spreads the news in a fixed order: the manager's signal, the general
 * event, the count in the save, the report with the event of the upgrade's type, and last
 * Upgraded. Speed, income and ball purchases also add a progress point where there is a level to
 * progress. Special balls are reported without a point, and merges get neither here.
 */
#include "economy/upgrades/UpgradeManager.h"

#include <string>

#include <fmt/format.h>

#include "economy/progress/LevelProgressManager.h"
#include "engine/core/Scenes.h"
#include "template/AnalyticsManager.h"
#include "template/events/Events.h"
#include "template/flow/SceneController.h"
#include "template/save/SaveManager.h"
#include "template/upgrades/Upgrade.h"

using namespace engine;

namespace {

// Holds a reference and a view and owns nothing, so it must not outlive the call that builds it.
struct Purchase {
    const Upgrade& upgrade;
    std::string_view label;
    bool bonusStage;
};

// The blank before a colon is part of the names that the reports are filed under.
void ReportCard(const Purchase& purchase, std::string_view card) {
    if (purchase.bonusStage) {
        // A copy, because the blanks are removed from it: a scene named "Bonus Yard 2" files a
        // speed card under "BonusStage:BonusYard2:Upgrades:Speed".
        std::string scene(Scenes::ActiveName());
        std::erase(scene, ' ');
        AnalyticsManager::Instance()->Event(fmt::format("BonusStage:{}:Upgrades:{}", scene, card));
    } else {
        // Apply has already run, so this is the level after the purchase. A speed card bought with
        // money on stage 2 that reaches level 4 gives "UI:Upgrades :2:UpgradedWithMoney:Speed:4".
        AnalyticsManager::Instance()->Event(fmt::format("UI:Upgrades :{}:{}:{}:{}", SceneController::CurrentStage(),
                                                        purchase.label, card, purchase.upgrade.GetCurrentLevel()));
    }
}

void ReportSpecialBall(const Purchase& purchase) {
    // Only the reports are left out in a bonus stage; Announce still raises SpecialBallAdded.
    if (purchase.bonusStage) {
        return;
    }
    const AnalyticsManager& analytics = *AnalyticsManager::Instance();
    analytics.Event(fmt::format("SpecialBalls:{}:{}", purchase.label, purchase.upgrade.GetCurrentLevel()));
    analytics.Event(fmt::format("SpecialOfferButtons :{}:Claimed:SpecialBalls", SceneController::CurrentStage()));
}

void CountCard(const Purchase& purchase, std::string_view card) {
    ReportCard(purchase, card);
    // The yard has no stage to open.
    if (const Ref<LevelProgressManager> progress = LevelProgressManager::Instance()) {
        progress->AddPoint();
    }
}

void Announce(const Purchase& purchase) {
    switch (purchase.upgrade.upgradeType) {
        case UpgradeType::SpeedUpgrade:
            CountCard(purchase, "Speed");
            Raise<SpeedUpgraded>(purchase.upgrade.GetCurrentValue());
            break;
        case UpgradeType::IncomeUpgrade:
            CountCard(purchase, "Income");
            Raise<IncomeUpgraded>(purchase.upgrade.GetCurrentValue());
            break;
        case UpgradeType::BuyBall:
            CountCard(purchase, "Ball");
            Raise<BuyBallUpgraded>();
            break;
        case UpgradeType::SpecialBall:
            ReportSpecialBall(purchase);
            Raise<SpecialBallAdded>();
            break;
        case UpgradeType::MergeBalls:
            // A merge reports itself, and adds its own point.
            break;
    }
}

}  // namespace

void UpgradeManager::Upgrade(::Upgrade& upgrade, bool free, bool bonusStage) {
    if (upgrade.IsMaxLevelReached()) {
        return;
    }
    // Comes before all the announcements, so that listeners and reports read the new level and
    // value.
    upgrade.Apply(1, free);
    UpgradeApplied(upgrade);
    // The leading :: picks the event type; the bare name is the signal raised just above.
    Raise<::UpgradeApplied>();
    SaveManager::Instance()->AddUpgradeMade(upgrade.upgradeType);
    Announce({upgrade, free ? "UpgradedWithRewarded" : "UpgradedWithMoney", bonusStage});
    Raise<Upgraded>();
}
