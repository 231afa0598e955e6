/*
 * Saves the character's pose together with a nested list of records, one for each carried item
 * that has a save controller. Restoring makes those items again through DynamicObjectSpawner and
 * puts them onto the stack at once, without a flight.
 */
#include "stackkit/saving/PlayerSaveController.h"

#include "engine/core/Log.h"
#include "stackkit/player/Player.h"
#include "stackkit/saving/DynamicObjectSaveController.h"
#include "stackkit/saving/DynamicObjectSpawner.h"
#include "stackkit/saving/SavedPose.h"
#include "stackkit/stacks/Stackable.h"

using namespace engine;
using namespace Tolva::Packages;

std::vector<ObjectSaveData> PlayerSaveController::GenerateStackSaveData(Ref<StackController> controller) {
    std::vector<ObjectSaveData> records;
    if (!controller) {
        return records;
    }
    for (const Ref<Stackable>& item : controller->GetStack()->GetStackedItemList()) {
        if (const auto saver = item->GetComponent<DynamicObjectSaveController>()) {
            // The record is generated afresh here, because stacking clears the item's save flag
            // and its own Save then does nothing.
            saver->GenerateObjectData();
            records.push_back(saver->savedata);
        } else {
            Log::Warning("Skipped {}, which has no save controller.", item->Describe());
        }
    }
    return records;
}

void PlayerSaveController::LoadStack(Ref<StackController> controller, const std::vector<ObjectSaveData>& records) {
    if (!controller) {
        return;
    }
    for (const ObjectSaveData& record : records) {
        const Ref<SceneObject> object = DynamicObjectSpawner::Instance()->SpawnFor(record);
        if (const Ref<Stackable> item = object ? object->GetComponent<Stackable>() : nullptr) {
            // One that no longer fits falls at the character's feet.
            item->GetTransform().SetPosition(controller->GetTransform().Position());
            // With room for 5 items and six records, the sixth is refused here and stays at the
            // position set above.
            controller->AddToStackImmediately(*item);
        }
    }
}

void PlayerSaveController::OnCreate() {
    if (!player) {
        player = GetComponent<Player>();
    }
}

void PlayerSaveController::Store(ObjectSaveData& record) const {
    SavedPose::Store(player->GetTransform(), record);
    record.AddGenericValue("stack", GenerateStackSaveData(player->_stackController));
}

void PlayerSaveController::Restore(const ObjectSaveData& record) {
    try {
        // Both values are read before either is applied, so a missing rotation leaves the position
        // unchanged too. The failure is caught here so that the stack is still loaded.
        SavedPose::From(record).ApplyTo(player->GetTransform());
    } catch (const std::exception& failure) {
        Log::Warning("Skipped the player's saved pose: {}", failure.what());
    }
    player->UpdateSpeedFromSave();
    // A record without this key is accepted, and the character then starts with nothing added to
    // its stack.
    if (record.IsKeyExists("stack")) {
        LoadStack(player->_stackController, record.Get<std::vector<ObjectSaveData>>("stack"));
    }
}
