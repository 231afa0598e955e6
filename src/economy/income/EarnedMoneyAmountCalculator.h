// What this stage earns in a second, and the passive income that the other stages pay meanwhile. A stage that was left
// goes on paying what it earned at top speed.
#pragma once

#include <vector>

#include "template/Singleton.h"

class BallsManager;
class IncomeController;
class IncomeInfoTextController;
class SpeedManager;

class EarnedMoneyAmountCalculator : public Tolva::Singleton<EarnedMoneyAmountCalculator> {
public:
    static constexpr int EarnMoneyNumberInSec = 5;

    engine::Ref<IncomeController> incomeController;
    engine::Ref<BallsManager> ballsManager;
    engine::Ref<SpeedManager> speedManager;
    engine::Ref<IncomeInfoTextController> incomeInfoTextController;
    // What a bounce pays, by ball level. A level beyond the list counts for nothing.
    std::vector<float> earnedMoneyAmountAccordingToLevel;
    bool calculate = true;
    // Otherwise the text changes only at top speed.
    bool setText = true;

    float earnedMoneyInASec = 0;
    bool haveMoneyAmountToEarn = false;
    float moneyAmountToEarnFromOtherLevel = 0;

    // One bounce of every ball, before multipliers.
    float TotalEarnedMoneyForATouch() const;
    // A second of this stage at top speed and at rest.
    float GetMaxEarnMoney() const;
    float GetMinEarnMoney() const;
    float GetTotalMaxEarnedMoney() const { return GetMaxEarnMoney() + moneyAmountToEarnFromOtherLevel; }

    void CalculateEarnedMoneyInASecond();
    void CheckHaveMoneyToEarn();
    void SaveMinAmountMoney() const;
    void EarnOtherLevelsMoney() const;

    void OnEnable() override;
    void OnFixedUpdate() override;

private:
    float IncomeAt(float cyclesPerSecond) const;
    float IncomeAtTapSpeed(float tapSpeed) const;
    void ShowIncome();
    void CountTowardPassivePayment();

    float _textNumber = -1;
    float _timer = 0;
};
