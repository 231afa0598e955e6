/*
 * Moves one record between the controller and the SaveManager, with Store and Restore supplying
 * the contents.
 */
#include "template/save/RecordSaveController.h"

#include "engine/core/Log.h"
#include "template/save/SaveManager.h"

using namespace engine;

void RecordSaveController::Save() {
    SaveManager::Instance()->SaveValue(saveType, GenerateSaveData());
}

void RecordSaveController::Load() {
    Load(SaveManager::Instance()->GetValueByGUID(saveType, savedata.guid));
}

void RecordSaveController::Load(const ObjectSaveData* record) {
    if (record == nullptr) {
        return;
    }
    // Copied before Restore runs, so that Restore reads the controller's own record and not one
    // inside the save's lists.
    savedata = *record;
    try {
        Restore(savedata);
    } catch (const std::exception& failure) {
        Log::Warning("{} passed over its saved record: {}", Describe(), failure.what());
    }
}

const ObjectSaveData& RecordSaveController::GenerateSaveData() {
    // Store only appends, so old pairs would hide the new ones.
    savedata.genericValues.clear();
    Store(savedata);
    return savedata;
}
