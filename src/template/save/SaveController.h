// The base of a component that keeps state of its own in the save. The game manager calls every controller on an
// active object at each load and each full save.
#pragma once

#include "engine/core/Component.h"

class SaveController : public engine::Component {
public:
    virtual void Save() = 0;
    virtual void Load() = 0;
};
