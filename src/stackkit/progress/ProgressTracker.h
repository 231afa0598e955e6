// A second base for components that work toward an end, so that any bar can show them.
#pragma once

#include <algorithm>

#include "engine/core/Signal.h"

class ProgressTracker {
public:
    engine::Signal<float> ProgressChanged;

    virtual ~ProgressTracker() = default;

    float Progress() const { return _progress; }

    // Capped at 1. Only a real change is announced.
    void SetProgress(float progress) {
        if (const float capped = std::min(progress, 1.0f); capped != _progress) {
            _progress = capped;
            ProgressChanged(capped);
        }
    }

private:
    float _progress = 0;
};
