// Announces a waiting offline offer once, and stamps every save with the time that the next absence counts from.
#pragma once

#include "engine/core/Component.h"

class OfflineIncomeManager : public engine::Component {
public:
    int AmountOfflineIncome() const;
    void CheckIncome() const;
    void SaveLastLogin();

    void OnEnable() override;
    void OnStart() override { CheckIncome(); }
};
