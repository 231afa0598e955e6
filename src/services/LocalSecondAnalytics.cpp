/*
 * Runs the caller's continuation on a worker thread, joins it in the next frame, and then journals
 * the user properties it has set.
 */
#include "services/LocalSecondAnalytics.h"

#include "services/EventJournal.h"

using namespace engine;

void LocalSecondAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) {
    worker = std::jthread(std::move(continuation), dependencies);
    StartRoutine(FinishCheck());
}

// Joined in a fixed frame, so that the same script always gives the same play.
Routine LocalSecondAnalytics::FinishCheck() {
    co_await NextFrame();
    // Assigning an empty thread joins the old one, so the properties read below are complete.
    // Without consent LogEvent drops them.
    worker = {};
    LogEvent("user_properties", userProperties);
}

void LocalSecondAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    userProperties.emplace_back(name, std::string(value));
}

void LocalSecondAnalytics::LogEvent(std::string_view name, const EventParameters& parameters) {
    if (collects) {
        EventJournal::Append("second-analytics", user, name, parameters);
    }
}
