/*
 * Relays a tracker's progress through its own signal to the fill bar's y scale. OnCreate also
 * copies and draws the current progress directly, because the tracker announces only later changes
 * and a bar created halfway would start out wrong.
 */
#include "stackkit/progress/InteractableUI.h"

#include "stackkit/progress/ProgressTracker.h"

using namespace engine;

void InteractableUI::ChangeProgress(float next) {
    if (next != progress) {
        progress = next;
        ProgressChanged(next);
    }
}

void InteractableUI::UpdateFillBar(float share) const {
    if (FillHolder) {
        const Vector3 scale = FillHolder->LocalScale();
        FillHolder->SetLocalScale({scale.x, share, scale.z});
    }
}

void InteractableUI::OnCreate() {
    if (const Ref<ProgressTracker> progressTracker = GetObject().GetComponentInParent<ProgressTracker>()) {
        progress = progressTracker->Progress();
        UpdateFillBar(progress);
        progressTracker->ProgressChanged.Add({this, &InteractableUI::ChangeProgress});
    }
    ProgressChanged.Add({this, &InteractableUI::UpdateFillBar});
}
