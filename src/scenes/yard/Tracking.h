// The things in the yard that keep up with something else.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
}

// Drifts its camera a share of the way after the player, so that the whole yard stays in view.
class CameraDrift : public engine::Component {
public:
    engine::Ref<engine::Transform> subject;
    // Where the camera stands while the subject is at the origin.
    engine::Vector3 home{0};
    float share = 0.1f;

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

// A sign is drawn over the world, so it fades while the player stands where it would hide them.
class SignFade : public engine::Component {
public:
    engine::Vector3 spot{0};
    engine::Ref<engine::CanvasGroup> sign;

    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::Transform> player;
};
