// One spent ticket. It grows as it flies, plays its animator on arrival, and then destroys its own object.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Animator;
}

class TicketUsedAnimation : public engine::Component {
public:
    // Disabled until the flight ends.
    engine::Ref<engine::Animator> animator;

    void Animate(engine::Vector3 position, engine::Vector3 scale);

private:
    engine::Routine Finish();
};
