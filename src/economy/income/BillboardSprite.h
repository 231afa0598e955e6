// Turns a flat thing to the main camera, when asked.
#pragma once

#include "engine/core/Component.h"

class BillboardSprite : public engine::Component {
public:
    // Makes it upright, with its +z pointing away from the camera.
    bool flip = false;

    void Calculate() const;
};
