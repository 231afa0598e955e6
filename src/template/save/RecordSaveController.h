// The base of a save controller that keeps one record under a fixed identifier. A stored record that lacks a key, or
// holds the wrong kind of value, is logged and passed over, so that it cannot stop the rest of the game from loading.
#pragma once

#include "template/save/ObjectSaveData.h"
#include "template/save/SaveController.h"

class RecordSaveController : public SaveController {
public:
    // The scene sets its identifier.
    ObjectSaveData savedata;

    void Save() override;
    // Does nothing when the save has no such record.
    void Load() override;
    void Load(const ObjectSaveData* record);
    const ObjectSaveData& GenerateSaveData();
    void GenerateNewGUID() { savedata.CreateGUID(); }

protected:
    explicit RecordSaveController(SaveType saveType) : saveType(saveType) {}

    // Fills an empty record.
    virtual void Store(ObjectSaveData& record) const = 0;
    // Read every key before changing anything: a bad one throws.
    virtual void Restore(const ObjectSaveData& record) = 0;

private:
    SaveType saveType;
};
