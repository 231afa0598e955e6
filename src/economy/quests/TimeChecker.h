// Drives the requirements that watch the time played: silent at first, then on every physics step of the scene.
#pragma once

#include "template/Singleton.h"

class TimeChecker : public Tolva::Singleton<TimeChecker> {
public:
    // Seconds until the first check.
    int checkTime = 10;
    float timer = 0;
    engine::Signal<> Check;

    void OnFixedUpdate() override;
};
