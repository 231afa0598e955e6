/*
 * Projects a world point to the screen and from there into the canvas's coordinates, which become
 * the local position. The canvas is looked up among the parents at the start, and without one
 * nothing is moved.
 */
#include "ui/widgets/UIOnObject.h"

#include "engine/canvas/Canvas.h"
#include "engine/graphics/Camera.h"

using namespace engine;

void UIOnObject::UpdatePosition() {
    const Camera* camera = Camera::Main();
    if (camera == nullptr || !target || !canvasRect) {
        return;
    }
    const Vector3 point = target->GetTransform().Position() + Vector3(offsetX, offsetY, offsetZ);
    canvasPos = canvasRect->ScreenToLocal(camera->WorldToScreenPoint(point));
    GetTransform().SetLocalPosition({canvasPos, 0});
}

void UIOnObject::OnStart() {
    if (const Ref<Canvas> canvas = GetObject().GetComponentInParent<Canvas>()) {
        canvasRect = RectTransform::Of(canvas->GetObject());
    }
}

void UIOnObject::SetHidden(bool hide) {
    // Stores the new state and compares the old one, so a repeated call leaves the children alone.
    if (std::exchange(hidden, hide) == hide) {
        return;
    }
    // By index: a child's callbacks may add further children.
    for (std::size_t i = 0; i < GetObject().Children().size(); ++i) {
        GetObject().Children()[i]->SetActive(!hide);
    }
}
