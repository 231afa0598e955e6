// Makes its object look like another interface object, frame by frame, and destroys it once that one is gone.
// Only the look is copied: a cloned control does nothing.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class Canvas;
class Image;
class Mask;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

class OriginalCanvasElement;

class ClonedCanvasElement : public engine::Component {
public:
    engine::Ref<engine::SceneObject> OriginalElement;
    // Only a CanvasClonerV2 sets these two.
    engine::Ref<OriginalCanvasElement> originalCanvasElement;
    engine::Ref<engine::Canvas> canvas;

    // Finds out what there is to copy.
    void ReadComponents();
    void CopyComponents();

    // Each does nothing when the original lacks that component, and adds it to the clone the first time.
    void CopyRectTransform();
    void CopyMask();
    // Also serves an image that shows a texture of its own.
    void CopyImage();
    void CopyText();
    void CopySlider();
    void CopyButton();

    void OnStart() override { ReadComponents(); }
    void OnUpdate() override { CopyComponents(); }

private:
    // Whether there is an original; if so, there is now a clone as well.
    template <class T>
    bool Complete(const engine::Ref<T>& original, engine::Ref<T>& clone);

    engine::Ref<engine::RectTransform> OriginalRTransform;
    engine::Ref<engine::RectTransform> CloneRTransform;
    engine::Ref<engine::Mask> OriginalMask;
    engine::Ref<engine::Mask> CloneMask;
    engine::Ref<engine::Image> OriginalImage;
    engine::Ref<engine::Image> CloneImage;
    engine::Ref<engine::Text> OriginalText;
    engine::Ref<engine::Text> CloneText;
    engine::Ref<engine::Slider> OriginalSlider;
    engine::Ref<engine::Slider> CloneSlider;
    engine::Ref<engine::Button> OriginalButton;
    engine::Ref<engine::Button> CloneButton;
};
