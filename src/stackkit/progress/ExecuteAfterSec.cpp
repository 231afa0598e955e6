/*
 * Each update adds the frame time and publishes the elapsed share of executeAfterSec, and that one
 * signal drives both the indicator's fill and the completion check. A repeated 1 is not announced,
 * so completion runs once until ResetCounter lowers the progress.
 */
#include "stackkit/progress/ExecuteAfterSec.h"

#include "engine/core/Time.h"
#include "stackkit/progress/TimerIndicator.h"

using namespace engine;

void ExecuteAfterSec::ResetCounter() {
    timePassed = 0;
    SetProgress(0);
}

void ExecuteAfterSec::CheckIfProgressCompleted(float progress) {
    if (progress < 1) {
        return;
    }
    if (indicator) {
        indicator->Reset();
    }
    ExecuteOnComplete();
}

void ExecuteAfterSec::OnCreate() {
    indicator = FindFirst<TimerIndicator>();
    if (indicator) {
        ProgressChanged.Add({indicator, &TimerIndicator::SetFillAmount});
    }
    ProgressChanged.Add({this, &ExecuteAfterSec::CheckIfProgressCompleted});
}

void ExecuteAfterSec::OnUpdate() {
    if (counterEnabled) {
        timePassed += Time::Delta();
        SetProgress(executeAfterSec > 0 ? timePassed / executeAfterSec : 1);
    }
}
