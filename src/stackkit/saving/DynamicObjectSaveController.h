// Keeps an item in the save while it lies loose. Its identifier is new in every run, so a saved item comes back only
// through DynamicObjectSpawner::LoadDynamicObjects.
#pragma once

#include "template/save/RecordSaveController.h"

namespace Tolva::Packages {
class Stackable;
}

class DynamicObjectSaveController : public RecordSaveController {
public:
    DynamicObjectType type = DynamicObjectType::None;
    // Optional. Stacking it clears `save`, and unstacking sets it.
    engine::Ref<Tolva::Packages::Stackable> stackable;
    bool save = false;

    explicit DynamicObjectSaveController(SaveType saveType = SaveType::None) : RecordSaveController(saveType) {}

    void Save() override;
    void EnableSave() { save = true; }
    void DisableSave() { save = false; }
    // The value lasts until the record is next generated.
    void AddValueByKey(std::string key, BoxedValue value) {
        savedata.AddGenericValue(std::move(key), std::move(value));
    }
    virtual void GenerateObjectData() { GenerateSaveData(); }

    void OnCreate() override { GenerateNewGUID(); }
    void OnEnable() override;

protected:
    void Store(ObjectSaveData& record) const override;
    void Restore(const ObjectSaveData& record) override;
};
