/*
 * Adds up step times until checkTime, then stops counting and raises Check at each step.
 */
#include "economy/quests/TimeChecker.h"

#include "engine/core/Time.h"

using namespace engine;

void TimeChecker::OnFixedUpdate() {
    if (timer >= static_cast<float>(checkTime)) {
        Check();
    } else {
        timer += Time::Delta();
    }
}
