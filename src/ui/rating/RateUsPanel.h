// What the prompt's rate button is bound to.
#pragma once

#include "engine/core/Component.h"

class RateUsPanel : public engine::Component {
public:
    // Opens the game's page in the store.
    void RATING_Rate() const;
};
