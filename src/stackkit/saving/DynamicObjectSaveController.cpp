/*
 * Writes an item's pose and kind into its record, and takes part in a save only while the flag is
 * set. The stacking signals drive that flag.
 */
#include "stackkit/saving/DynamicObjectSaveController.h"

#include "stackkit/saving/SavedPose.h"
#include "stackkit/stacks/Stackable.h"

void DynamicObjectSaveController::Save() {
    // Money that was credited earlier in this frame must not come back.
    if (save && !GetObject().IsDoomed()) {
        RecordSaveController::Save();
    }
}

void DynamicObjectSaveController::OnEnable() {
    if (stackable) {
        Listen(stackable->ItemStacked, &DynamicObjectSaveController::DisableSave);
        Listen(stackable->ItemUnStacked, &DynamicObjectSaveController::EnableSave);
    }
}

void DynamicObjectSaveController::Store(ObjectSaveData& record) const {
    SavedPose::Store(GetTransform(), record);
    // DynamicObjectSpawner::SpawnFor reads the kind back under this same key, and skips the item
    // without it.
    record.AddGenericValue("dynamictype", type);
}

void DynamicObjectSaveController::Restore(const ObjectSaveData& record) {
    SavedPose::From(record).ApplyTo(GetTransform());
}
