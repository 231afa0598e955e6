// Marks the worn set in the shop of ball sets: at its start, and after that only when it is asked to.
#pragma once

#include <vector>

#include "engine/core/Component.h"

class BallSetButtonManager;

class ShopManager : public engine::Component {
public:
    // By the index of their set.
    std::vector<engine::Ref<BallSetButtonManager>> ballSetButtons;

    void SetSelectButton() const;
    void SelectButton(int index) const;

    void OnStart() override { SetSelectButton(); }
};
