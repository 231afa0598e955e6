// A hand that shows where the screen is touched, and shrinks a little while it is.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

class HandController : public engine::Component {
public:
    engine::Ref<engine::Image> handObject;
    // In pixels.
    engine::Vector3 followOffset{0};
    bool followMouse = false;
    // Whether the hand is hidden between touches.
    bool disableHand = false;
    float handAnimTime = 0.1f;

    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Tween ScaleHand(float factor) const;
    void Rest() const;

    engine::Vector3 _initHandScale{1};
};
