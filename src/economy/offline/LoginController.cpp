/*
 * Turns the time since the saved last login into an offer once the game has loaded. It has to run
 * before the next save, which stamps a new last login, and it leaves its result in newLogin and
 * the two income fields for others to read.
 */
#include "economy/offline/LoginController.h"

#include <algorithm>
#include <ranges>

#include "economy/upgrades/AverageCost.h"
#include "template/events/Events.h"
#include "template/flow/SceneController.h"
#include "template/save/SaveManager.h"

using namespace engine;

namespace {

// A record that was never stamped holds the zero date.
constexpr int kFirstTrueYear = 2023;

}  // namespace

void LoginController::CalculateIncome() {
    loginTime = DateTime::Now();
    const DateTime last = SaveManager::Instance()->GetLastLogin();
    if (last.Year() < kFirstTrueYear) {
        return;
    }
    const auto away = std::chrono::duration_cast<std::chrono::minutes>(loginTime.ElapsedSince(last));
    // A clock that was set back gives a negative absence, which counts as 0 minutes.
    const std::int64_t minutes = std::max<std::int64_t>(away.count(), 0);

    const auto longestFirst = constantInfos | std::views::reverse;
    // Searched from the longest, so the first match is the highest tier reached: with tiers at 10,
    // 60 and 480, 90 minutes get the one at 60.
    const auto tier = std::ranges::find_if(longestFirst, [minutes](const OfflineIncomeConstantsInfo& info) {
        return info.maxMinutesRequiredToObtain <= minutes;
    });
    newLogin = tier != longestFirst.end();
    if (!newLogin) {
        On<GameLoadFinished>().RemoveListener({this, &LoginController::CalculateIncome});
        return;
    }
    offlineIncome = std::clamp(SaturateToInt(GetAverageCostOfUpgrades() * tier->incomeConstant), 0, maxOfflineIncome);
    // Doubled after the cap, so it can reach 2000000 at the default limit of 1000000.
    rewardedIncome = SaturateToInt(2.0 * offlineIncome);
}

float LoginController::GetAverageCostOfUpgrades() const {
    return AverageCost(allUpgrades, SceneController::CurrentStage());
}

void LoginController::OnEnable() {
    Listen(On<GameLoadFinished>(), &LoginController::CalculateIncome);
}
