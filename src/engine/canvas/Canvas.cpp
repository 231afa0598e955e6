/*
 * Fits the root rectangle to the screen on attaching, on enabling and whenever CanvasStack
 * refreshes, and is listed in that stack only while enabled.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasStack.h"
#include "engine/core/Shared.h"
#include "engine/graphics/Renderer.h"
#include "engine/system/Screen.h"

namespace engine {

float Canvas::Scale() const {
    const Vector2 ratio = Screen::Size() / referenceSize;
    // The tighter side decides. A 540 by 1200 screen with a 1080 by 1920 reference gives min(0.5,
    // 0.625) = 0.5, and FitToScreen makes the layout 1080 by 2400.
    return std::min(ratio.x, ratio.y);
}

void Canvas::FitToScreen() {
    if (Screen::Size() == fittedScreen && Scale() == fittedScale) {
        return;
    }
    fittedScreen = Screen::Size();
    fittedScale = Scale();
    RectTransform::Of(GetObject()).SetSizeDelta(fittedScreen / fittedScale);
    const Ref<Transform> parent = GetTransform().Parent();
    // Dividing by the parent's scale cancels it, so a layout unit keeps its size in pixels under a
    // scaled parent.
    GetTransform().SetLocalScale(fittedScale / (parent ? parent->WorldScale() : Vector3(1)));
    GetTransform().SetRotation(kNoRotation);
    GetTransform().SetPosition({fittedScreen / 2.0f, 0});
}

void Canvas::OnAttach() {
    GetObject().layer = kInterfaceLayer;
    FitToScreen();
}

void Canvas::OnEnable() {
    FitToScreen();
    Shared<CanvasStack>().Add(*this);
}

void Canvas::OnDisable() {
    Shared<CanvasStack>().Remove(*this);
}

}  // namespace engine
