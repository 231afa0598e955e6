// One end of a couple. It stands at the board's edge and looks along +z at its opposite.
#pragma once

#include "engine/core/Component.h"

class SpringController;

class Spring : public engine::Component {
public:
    // How high the ball arches half-way. Only the first spring's value counts.
    float curvedMotion = 0;
    engine::Ref<SpringController> springController;
    // Where the ball turns.
    engine::Ref<engine::Transform> lastPosition;

    void SetActive(bool active) { GetObject().SetActive(active); }
};

// Remembers the spring that this one faces.
class SpringTargetController : public engine::Component {
public:
    engine::Ref<Spring> oppositeSpring;

    void SetOppositeManager(engine::Ref<Spring> opposite) { oppositeSpring = opposite; }
};
