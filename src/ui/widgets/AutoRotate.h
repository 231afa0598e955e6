// Turns its object at a steady pace.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Time.h"

class AutoRotate : public engine::Component {
public:
    bool active = false;
    // Degrees a second about the object's own axes.
    engine::Vector3 Rotation{0};

    void OnUpdate() override {
        if (active) {
            GetTransform().Rotate(Rotation * engine::Time::Delta());
        }
    }
};
