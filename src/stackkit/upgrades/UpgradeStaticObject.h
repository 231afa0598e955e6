// What a pay station binds to, to raise the building on its object or above it.
#pragma once

#include "stackkit/upgrades/StaticObjectUpgrader.h"

class UpgradeStaticObject : public engine::Component {
public:
    void Upgrade() const { upgrader->Upgrade(); }

    void OnCreate() override { upgrader = GetObject().GetComponentInParent<StaticObjectUpgrader>(); }

private:
    engine::Ref<StaticObjectUpgrader> upgrader;
};
