/*
 * Keeps the field of view from creation and, on each stage change, slides the camera to where the
 * board's radius plus the margin fills half the view's height.
 */
#include "playfield/view/CameraPositionController.h"

#include "engine/graphics/Camera.h"
#include "engine/tween/Tweens.h"
#include "playfield/springs/SpringStageController.h"

using namespace engine;

void CameraPositionController::ChangePositionAccordingToSpringDistance() const {
    const float halfHeight = springStageManager->CurrentStageDistance() + distanceOffset;
    // With a field of view of 60 degrees and a half height of 30, this is 30 / tan(30°), about 52.
    const float distance = halfHeight / std::tan(glm::radians(_fieldOfView * 0.5f));
    Tweens::Kill(GetTransform());
    Tweens::MoveLocal(GetTransform(), Normalized(GetTransform().LocalPosition()) * distance, 0.5f);
}

void CameraPositionController::OnCreate() {
    _fieldOfView = GetComponent<Camera>()->fieldOfView;
}

void CameraPositionController::OnEnable() {
    Listen(springStageManager->StageChanged, &CameraPositionController::ChangePositionAccordingToSpringDistance);
}
