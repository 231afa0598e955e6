/*
 * Stands in for the attribution service: it journals launches and revenue under the user's id, and
 * reports a fixed conversion result to the listener.
 */
#include "services/LocalAttribution.h"

#include "services/EventJournal.h"

using namespace engine;

void LocalAttribution::Initialize(const std::string& /*devKey*/, const std::string& /*appId*/, Ref<Listener> listener) {
    conversionListener = listener;
}

void LocalAttribution::Start() {
    Send("launch", {});
    StartRoutine(ReportConversion());
}

Routine LocalAttribution::ReportConversion() {
    // The wait lets Start return before the listener is called.
    co_await NextFrame();
    if (conversionListener) {
        conversionListener->onConversionDataSuccess(R"({"status": "Organic"})");
    }
}

void LocalAttribution::LogAdRevenue(const std::string& network, Zelo::Vortan::Runtime::MediationNetworkType mediation,
                                    double revenue, const std::string& currency, const EventParameters& extras) {
    EventParameters parameters{
        {"network", network}, {"mediation", static_cast<int>(mediation)}, {"revenue", revenue}, {"currency", currency}};
    // The extras come last, and the journal keeps the later of two equal names, so an extra called
    // "currency" would replace the one given above.
    parameters.insert(parameters.end(), extras.begin(), extras.end());
    Send("ad_revenue", parameters);
}

void LocalAttribution::Send(std::string_view event, const EventParameters& parameters) const {
    if (!user.empty()) {
        EventJournal::Append("attribution", user, event, parameters);
    }
}
