/*
 * Keeps a click total, raised before Clicked so that listeners see it, and reports it to
 * analytics.
 */
#include "playfield/speed/ClickCounter.h"

#include <fmt/format.h>

#include "template/AnalyticsManager.h"

void ClickCounter::Click() {
    ++clickCount;
    Clicked();
}

void ClickCounter::Event() const {
    if (const auto analytics = AnalyticsManager::Instance()) {
        analytics->Event(fmt::format("InGame:ClickCountToSpeedUp:{}", clickCount));
    }
}
