// An object that shows itself once its upgrade has reached the last level. It goes on listening while it is hidden.
#pragma once

#include "engine/core/Component.h"

class Upgrade;

class Upgrader : public engine::Component {
public:
    // Without one the object stays as it is.
    engine::Ref<::Upgrade> upgrade;

    bool isUpgradable() const;

    virtual void Activate() { GetObject().SetActive(true); }
    virtual void DeActivate() { GetObject().SetActive(false); }
    virtual void UpgradeApplied(::Upgrade& applied);
    virtual void UpdateStatus();
    // Buys a level, if there is one and it is affordable.
    virtual void Upgrade();

    void OnStart() override;
};
