// A countdown that fires once, and again only after a reset. It shows itself on the scene's first TimerIndicator.
#pragma once

#include "engine/core/Component.h"
#include "stackkit/progress/ProgressTracker.h"

class TimerIndicator;

class ExecuteAfterSec : public engine::Component, public ProgressTracker {
public:
    float executeAfterSec = 1;
    engine::Signal<> ExecuteOnComplete;

    void StartCounter() { counterEnabled = true; }
    void StopCounter() { counterEnabled = false; }
    void ResetCounter();
    void CheckIfProgressCompleted(float progress);

    void OnCreate() override;
    void OnUpdate() override;

private:
    float timePassed = 0;
    bool counterEnabled = false;
    engine::Ref<TimerIndicator> indicator;
};
