/*
 * Copies the paid amount between a MoneyTaker and a record. When the amount is missing or not an
 * int, loading changes neither the station nor the held record.
 */
#include "stackkit/saving/MoneyTakerSaveController.h"

#include "engine/core/Log.h"
#include "stackkit/money/MoneyTaker.h"

using namespace engine;

void MoneyTakerSaveController::LoadMoneyTaker(const ObjectSaveData& record) {
    const int* taken = std::get_if<int>(record.GetValueByKey("taken"));
    if (taken == nullptr) {
        Log::Warning("Skipped the saved record of {}, which holds no amount.", Describe());
        return;
    }
    moneyTaker->SetTaken(*taken);
    moneyTakerSaveData = record;
}

void MoneyTakerSaveController::GenerateMoneyTakerData() {
    // Only the values are cleared. The guid stays, so the station keeps its identifier from one
    // save to the next.
    moneyTakerSaveData.genericValues.clear();
    moneyTakerSaveData.AddGenericValue("taken", moneyTaker->Taken);
}

void MoneyTakerSaveController::OnCreate() {
    if (!moneyTaker) {
        moneyTaker = GetComponent<MoneyTaker>();
    }
}
