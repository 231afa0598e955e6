/*
 * Completes its start a frame after it is asked, and journals the activation with the data
 * processing options set before it.
 */
#include "services/LocalSocial.h"

#include <fmt/format.h>

#include "services/EventJournal.h"

using namespace engine;

void LocalSocial::Initialize(Handler<> onComplete, Handler<bool> /*onHide*/) {
    StartRoutine(Complete(std::move(onComplete)));
}

Routine LocalSocial::Complete(Handler<> onComplete) {
    co_await NextFrame();
    // Set before the handler runs, because VortanSocialSDK::Activate asks IsInitialized first and
    // gives up on false.
    initialized = true;
    onComplete();
}

void LocalSocial::SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) {
    processing = {{"options", fmt::format("{}", fmt::join(options, ","))}, {"country", country}, {"state", state}};
}

void LocalSocial::ActivateApp() {
    if (logs) {
        EventJournal::Append("social", "", "activate_app", processing);
    }
}
