/*
 * Advances the phase by frame time multiplied by the board's speed, so at speed 0.5 a cycle takes
 * about two seconds.
 */
#include "playfield/balls/BallMovementStarter.h"

#include "engine/core/Time.h"
#include "playfield/EasingFunctions.h"
#include "playfield/speed/SpeedManager.h"

using namespace engine;

void BallMovementStarter::OnUpdate() {
    percent += Time::Delta() * SpeedManager::Instance()->Speed();
    if (percent >= kCycleEnd) {
        percent = 0;
    }
    easePercent = EasingFunctions::InOutSine(Fold(percent));
}
