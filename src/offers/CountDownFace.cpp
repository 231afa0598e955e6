/*
 * Draws the time left of a countdown as a ring or as text, and shows a time that has run out as
 * zero.
 */
#include "offers/CountDownFace.h"

#include <fmt/core.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

using namespace engine;

namespace {

int WholeSeconds(float seconds) {
    return std::max(SaturateToInt(seconds), 0);
}

}  // namespace

void CountDownFace::ShowRing(const Ref<Image>& ring, float passed, float length) {
    if (ring) {
        // With 10 of 40 seconds passed, the ring is 1 - 0.25 = 0.75 full.
        ring->fillAmount = 1 - InverseLerp(0, length, passed);
    }
}

void CountDownFace::ShowSeconds(const Ref<Text>& text, float secondsLeft) {
    if (text) {
        text->SetText(fmt::format("00:{:02}", WholeSeconds(secondsLeft)));
    }
}

void CountDownFace::ShowMinutes(const Ref<Text>& text, float secondsLeft) {
    if (text) {
        const int seconds = WholeSeconds(secondsLeft);
        // Hours are not split off: 3700 seconds show as "61:40".
        text->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    }
}
