// Tells the animator, as its "speed", how far the character goes in one physics step.
#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Animator;
}

class PlayerController;

class PlayerAnimationController : public engine::Component {
public:
    static constexpr std::string_view kSpeed = "speed";

    // When not set, that of the same object.
    engine::Ref<engine::Animator> playerAnimator;
    // When not set, the nearest on this object or above it.
    engine::Ref<PlayerController> playerController;

    void OnCreate() override;
    void OnUpdate() override;
};
