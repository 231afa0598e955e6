// Takes each item that enters its trigger off the line and gives it to the end stack. One that is refused lies loose.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ContactListener.h"

namespace Tolva::Packages {
class StackController;
}

class ProductionLineEnd : public engine::Component, public engine::ContactListener {
public:
    engine::Ref<Tolva::Packages::StackController> EndStack;

    void OnTriggerEnter(engine::Collider& other) override;
};
