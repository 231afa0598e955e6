// A bar in the world that shows the nearest ProgressTracker on its object or above it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

class InteractableUI : public engine::Component {
public:
    // Optional. Its scale along y is the progress.
    engine::Ref<engine::Transform> FillHolder;
    engine::Signal<float> ProgressChanged;

    void ChangeProgress(float next);
    void UpdateFillBar(float share) const;

    void OnCreate() override;

private:
    float progress = 0;
};
