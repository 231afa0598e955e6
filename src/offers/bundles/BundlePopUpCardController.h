// One bundle's card. It stays open after a claim, until its close control is used.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "offers/bundles/BundlePopUpType.h"

class Bundle;

class BundlePopUpCardController : public engine::Component {
public:
    // May be none.
    engine::Ref<Bundle> bundle;
    BundlePopUpType type{};
    engine::Ref<engine::SceneObject> closeButton;
    engine::Ref<engine::SceneObject> cardObject;
    // The scene binds this to what the card grants.
    engine::Signal<> ClaimEvent;
    float enableCloseButtonDelay = 2;

    void ActivateCard();
    void DeactivateCard();
    // Does nothing once the bundle can no longer be had.
    void Claim();
    void EnableNoThanksButton(float delay, bool enable);

private:
    void Report(std::string_view action) const;
};
