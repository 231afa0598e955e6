// Carries its object along a spline at an even speed, facing the way it goes.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Spline;

class SplineFollower final : public Component {
public:
    Ref<Spline> spline;
    // Units a second.
    float followSpeed = 1;
    bool follow = false;
    // Otherwise it rests at the end.
    bool loops = false;
    // The share of the spline's length that lies behind it.
    float percent = 0;
    // To the right of the path and above it.
    Vector2 offset{0};
    // Euler angles, applied after the path's own rotation.
    Vector3 rotationOffset{0};

    // Puts the object in its place without waiting for the next frame.
    void Rebuild() const;

    void OnUpdate() override;
};

}  // namespace engine
