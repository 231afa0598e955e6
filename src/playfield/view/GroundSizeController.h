// Grows and shrinks the ground with the board.
#pragma once

#include "engine/core/Component.h"

class SpringManager;
class SpringStageController;

class GroundSizeController : public engine::Component {
public:
    engine::Ref<SpringStageController> springStageController;
    float animationTime = 0.5f;

    // The leading colons are needed because the method hides the class of the same name in here.
    static engine::Ref<::SpringManager> SpringManager();
    static float MaxRadius();
    void SetScale() const;

    // Taken before any resizing, since SetScale treats this scale as the ground at its full size.
    void OnCreate() override { _initScale = GetTransform().LocalScale(); }
    void OnEnable() override;

private:
    engine::Vector3 _initScale{1};
};
