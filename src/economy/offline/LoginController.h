// Works out, when the game has loaded, what the time away is worth: a multiple of the average price of the next
// upgrades, by the tier that the absence reaches.
#pragma once

#include <vector>

#include "engine/system/DateTime.h"
#include "template/Singleton.h"

class Upgrade;

struct OfflineIncomeConstantsInfo {
    // The shortest absence that reaches this tier.
    int maxMinutesRequiredToObtain = 0;
    float incomeConstant = 0;
};

class LoginController : public Tolva::Singleton<LoginController> {
public:
    std::vector<engine::Ref<Upgrade>> allUpgrades;
    // From the shortest absence to the longest.
    std::vector<OfflineIncomeConstantsInfo> constantInfos;
    int maxOfflineIncome = 1000000;

    // What the plain and the double claim pay.
    int offlineIncome = 0;
    int rewardedIncome = 0;
    // An offer is waiting to be announced.
    bool newLogin = false;
    engine::DateTime loginTime;

    void CalculateIncome();
    // 0 without upgrades.
    float GetAverageCostOfUpgrades() const;

    void OnEnable() override;
};
