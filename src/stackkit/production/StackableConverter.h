// Turns each convertible item that rides through its trigger into a small stack of new items, which rides on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/physics/ContactListener.h"

namespace engine {
class SplineFollower;
}

class ConvertableObject;

class StackableConverter : public engine::Component, public engine::ContactListener {
public:
    engine::ObjectTemplate StackableMoney;
    // Makes money even of an item that names something else.
    bool convertToMoney = false;
    engine::Vector3 ConvertedStackSpacing{1};

    // An item that is not riding a line stays as it is.
    void ConvertStackable(ConvertableObject& item) const;
    static void CopySplineFollower(const engine::SplineFollower& from, engine::SplineFollower& to);

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::SceneObject& StackUpYield(ConvertableObject& item) const;
};
