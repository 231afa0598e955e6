/*
 * Adds a number to the inherited ring; at 12 of 30 seconds it passes on 18.
 */
#include "offers/boosts/DoubleInfoImage.h"

#include "offers/CountDownFace.h"

void DoubleInfoImage::EnableImage(bool enable) {
    imageObject->SetActive(enable);
}

void DoubleInfoImage::ShowTimeLeft() {
    RewardedInfoImageManager::ShowTimeLeft();
    CountDownFace::ShowSeconds(timerText, countDownTime - timer);
}
