// Turns what was paid at a station into a record and back. The save cycle does not call it: the scene does.
#pragma once

#include "engine/core/Component.h"
#include "template/save/ObjectSaveData.h"

class MoneyTaker;

class MoneyTakerSaveController : public engine::Component {
public:
    // When not set, that of the same object.
    engine::Ref<MoneyTaker> moneyTaker;
    ObjectSaveData moneyTakerSaveData;

    // A record without the amount is skipped with a warning.
    void LoadMoneyTaker(const ObjectSaveData& record);
    void GenerateMoneyTakerData();
    const std::string& GetGUID() const { return moneyTakerSaveData.guid; }
    const ObjectSaveData& GetSaveData() const { return moneyTakerSaveData; }
    void GenerateNewGUID() { moneyTakerSaveData.CreateGUID(); }

    void OnCreate() override;
};
