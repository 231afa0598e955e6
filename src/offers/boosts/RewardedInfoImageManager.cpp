/*
 * Counts frame time up towards the length of the boost and redraws the ring on the way, through a
 * hook that subclasses extend.
 */
#include "offers/boosts/RewardedInfoImageManager.h"

#include "engine/canvas/Image.h"
#include "engine/core/Time.h"
#include "offers/CountDownFace.h"

using namespace engine;

void RewardedInfoImageManager::StartCountDown(float time) {
    // The timer is left as it is, so 30 seconds set after 10 have passed leave 20.
    startCountDown = true;
    countDownTime = time;
}

void RewardedInfoImageManager::SetOutlineAmount(float amount) {
    outline->fillAmount = amount;
}

void RewardedInfoImageManager::OnUpdate() {
    if (!startCountDown) {
        return;
    }
    // Only passing the limit ends the countdown; the timer then returns to 0 for the next boost.
    if (countDownTime < timer) {
        timer = 0;
        startCountDown = false;
        SetOutlineAmount(1);
        return;
    }
    ShowTimeLeft();
    timer += Time::Delta();
}

void RewardedInfoImageManager::ShowTimeLeft() {
    CountDownFace::ShowRing(outline, timer, countDownTime);
}
