// Keeps an interface element over an object of the world. Its parent must stand in the middle of the canvas.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

class UIOnObject : public engine::Component {
public:
    // Without it, or without a camera, the element stays where it is.
    engine::Ref<engine::SceneObject> target;
    // In world units.
    float offsetX = 0;
    float offsetY = 0;
    float offsetZ = 0;
    engine::Vector2 canvasPos{0};
    bool hidden = false;

    void UpdatePosition();
    // These act on the children, so that the element itself goes on following.
    void Hide() { SetHidden(true); }
    void Show() { SetHidden(false); }

    void OnStart() override;
    void OnFixedUpdate() override { UpdatePosition(); }

private:
    void SetHidden(bool hide);

    engine::Ref<engine::RectTransform> canvasRect;
};
