#pragma once

#include "engine/core/Signal.h"

namespace engine {

// For what goes with every button, such as its sound. Reach it through `Shared<AnyButton>()`.
struct AnyButton {
    // Just before the button's own signal.
    Signal<> Clicked;
};

}  // namespace engine
