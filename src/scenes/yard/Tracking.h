// The two things in the yard that keep up with something else.
#pragma once

#include "engine/core/Component.h"

// Drifts its camera a share of the way after the player, so that the whole yard stays in view.
class CameraDrift : public engine::Component {
public:
    engine::Ref<engine::Transform> subject;
    // Where the camera stands while the subject is at the origin.
    engine::Vector3 home{0};
    float share = 0.16f;

    void OnStart() override { GetTransform().SetPosition(Goal()); }
    void OnLateUpdate() override;

private:
    engine::Vector3 Goal() const { return home + subject->Position() * share; }
};

// Holds a piece of the canvas over a point in the world, and shows `sign` only while that point's object is active.
class WorldPin : public engine::Component {
public:
    engine::Ref<engine::Transform> anchor;
    engine::Vector3 offset{0};
    engine::Ref<engine::SceneObject> sign;

    void OnLateUpdate() override;
};
