// Where an object stands in the world, as a record keeps it.
#pragma once

#include "engine/core/Transform.h"
#include "template/save/ObjectSaveData.h"

struct SavedPose {
    engine::Vector3 position{0};
    engine::Quaternion rotation = engine::kNoRotation;

    static void Store(const engine::Transform& transform, ObjectSaveData& record) {
        record.AddGenericValue("position", transform.Position());
        record.AddGenericValue("rotation", transform.Rotation());
    }

    // Throws when either value is missing or of another kind.
    static SavedPose From(const ObjectSaveData& record) {
        return {record.Get<engine::Vector3>("position"), record.Get<engine::Quaternion>("rotation")};
    }

    void ApplyTo(engine::Transform& transform) const {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
    }
};
