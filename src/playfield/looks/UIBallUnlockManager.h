// Keeps the ball panel's levels up with the stage and the worn set. It must stay active while the panel is hidden.
#pragma once

#include <vector>

#include "engine/core/Component.h"

class UIUnlockableElement;

class UIBallUnlockManager : public engine::Component {
public:
    // By ball level.
    std::vector<engine::Ref<UIUnlockableElement>> elements;

    // Also locks the levels above it.
    void UnlockBall(int maxBallLevel) const;
    void ChangeElementsIcons(int newVisualIndex) const;

    void OnEnable() override;
};
